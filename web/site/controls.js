// The main window's controls in the page: the form's inputs, the drawing
// buttons, the help panel, the notes of texts that fell back and the
// message box.

const element = (id) => document.getElementById(id);

// The window's inputs in a form whose ids begin with prefix: the four edit
// boxes, the pattern list and the check box.
export function inputControls(prefix) {
  const named = (name) => element(`${prefix}${name}`);
  return {
    boxes: {
      start: named('start'),
      end: named('end'),
      thickness: named('thickness'),
      variation: named('variation'),
    },
    patternList: named('pattern'),
    startPoints: named('startpoints'),
  };
}

export function readControls({ boxes, patternList, startPoints }) {
  return {
    start: boxes.start.value,
    end: boxes.end.value,
    thickness: boxes.thickness.value,
    variation: boxes.variation.value,
    pattern: patternList.selectedIndex,
    startPointsOnly: startPoints.checked,
  };
}

export function fillControls({ boxes, patternList, startPoints }, inputs) {
  for (const [key, box] of Object.entries(boxes)) box.value = inputs[key];
  patternList.selectedIndex = inputs.pattern;
  startPoints.checked = inputs.startPointsOnly;
}

const form = inputControls('');

// Fills the pattern list and adds a button for every method, in the order
// of the window's buttons, before Help; onClick(key) runs on a click.
export function buildControls(core, onClick) {
  for (const name of core.patternNames()) form.patternList.add(new Option(name));
  const help = element('helpbtn');
  for (const method of core.methods()) {
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = method.caption;
    button.dataset.method = method.key;
    button.addEventListener('click', () => onClick(method.key));
    help.before(button);
  }

  const panel = element('help');
  panel.value = core.helpText();
  help.addEventListener('click', () => {
    panel.hidden = !panel.hidden;
    help.setAttribute('aria-expanded', String(!panel.hidden));
  });
  // Enter in an edit box draws nothing, as in the window.
  element('inputs').addEventListener('submit', (event) => event.preventDefault());
}

export function readInputs() {
  return readControls(form);
}

export function fillInputs(inputs) {
  fillControls(form, inputs);
}

export function showSeparator(separator, languages) {
  element('separator').textContent =
    `Decimal separator: \u201C${separator}\u201D, from the browser\u2019s language (${languages[0] ?? 'none'}).`;
}

export function showNotes(notes) {
  const list = element('notes');
  list.replaceChildren(
    ...notes.map((note) => {
      const item = document.createElement('li');
      item.textContent = note;
      return item;
    }),
  );
}

// The message box: modal until OK is pressed.
export function showMessage(text) {
  element('message-text').textContent = text;
  element('message').showModal();
}

export function showFailure(text) {
  const failure = element('failure');
  failure.textContent = text;
  failure.hidden = false;
}
