// The Step Through panels, as text a screen reader reads: the decisions at
// the current cell, the table of every run (every column of the thin line),
// and the method's pseudo-code with the line that painted the current cell.
// Every text comes from the core.

const element = (id) => document.getElementById(id);

function cells(row, texts, tag = 'td') {
  row.replaceChildren(...texts.map((text) => {
    const cell = document.createElement(tag);
    cell.textContent = text;
    return cell;
  }));
  return row;
}

export function showDecisions(decisions) {
  element('decisions').tBodies[0].replaceChildren(...decisions.map(({ name, value }) => {
    const row = document.createElement('tr');
    const head = document.createElement('th');
    head.scope = 'row';
    head.textContent = name;
    const data = document.createElement('td');
    data.textContent = value;
    row.append(head, data);
    return row;
  }));
}

export function showListing(listing) {
  element('listing').tBodies[0].replaceChildren(...listing.map(({ code, values, current }) => {
    const row = cells(document.createElement('tr'), [code, values]);
    if (current) row.setAttribute('aria-current', 'true');
    return row;
  }));
}

// The runs table of the step page's line; a click on a row calls
// onChoose(row).
export function showRuns(step, onChoose) {
  const table = element('runs');
  table.tHead.replaceChildren(cells(document.createElement('tr'), step.runColumns(), 'th'));
  const rows = [];
  const count = step.runRowCount();
  for (let row = 0; row < count; ++row) {
    const line = cells(document.createElement('tr'), step.runRow(row));
    line.addEventListener('click', () => onChoose(row));
    rows.push(line);
  }
  table.tBodies[0].replaceChildren(...rows);
}

// Marks the row chosen (none for -1) and scrolls it into view.
export function chooseRun(row) {
  const body = element('runs').tBodies[0];
  for (const chosen of body.querySelectorAll('tr[aria-selected="true"]')) chosen.removeAttribute('aria-selected');
  const line = body.rows[row];
  if (!line) return;
  line.setAttribute('aria-selected', 'true');
  const area = element('runs-area');
  if (line.offsetTop < area.scrollTop || line.offsetTop + line.offsetHeight > area.scrollTop + area.clientHeight) {
    area.scrollTop = line.offsetTop - area.clientHeight / 2;
  }
}

// Tabs of a tab list: a click or the arrow keys show the tab's panel and
// call onShow(tab). Returns show(tab, notify): shows a tab, calling onShow
// only when notify is true.
export function tabs(list, onShow = () => {}) {
  const all = [...list.querySelectorAll('[role="tab"]')];
  const show = (tab, notify = true) => {
    for (const other of all) {
      const chosen = other === tab;
      other.setAttribute('aria-selected', String(chosen));
      other.tabIndex = chosen ? 0 : -1;
      element(other.getAttribute('aria-controls')).hidden = !chosen;
    }
    if (notify) onShow(tab);
  };
  for (const tab of all) {
    tab.addEventListener('click', () => show(tab));
    tab.addEventListener('keydown', (event) => {
      const step = { ArrowRight: 1, ArrowLeft: -1 }[event.key];
      if (!step) return;
      const next = all[(all.indexOf(tab) + step + all.length) % all.length];
      next.focus();
      show(next);
    });
  }
  return show;
}
