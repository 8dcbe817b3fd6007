// The Step Through view: its own inputs, filled from the drawing's when the
// view is opened; the grown grid; the timeline and its keys; the panels.

import { fillControls, inputControls, readControls } from './controls.js';
import { ErrorChart } from './errorchart.js';
import { StepGrid } from './stepgrid.js';
import { StepOverlay } from './stepoverlay.js';
import { chooseRun, showDecisions, showListing, showRuns } from './steppanel.js';
import { SweepChart } from './sweepchart.js';
import { Timeline } from './timeline.js';

const element = (id) => document.getElementById(id);

// Writes a text only when it changes: writing the same text again still
// has the browser lay the page out again.
function setText(shown, text) {
  if (shown.textContent !== text) shown.textContent = text;
}

const form = inputControls('step-');
const methodList = element('step-method');
// The view options' check boxes, by their names in the address.
const optionBoxes = {
  fill: element('option-fill'),
  band: element('option-band'),
  compare: element('option-compare'),
  terms: element('option-terms'),
};
const comparedList = element('option-compared');

// How long the runs table and the error terms' chart wait for the inputs
// to rest before they are written again (and, while an end point is
// dragged, the decisions, the pseudo-code and the overlay's texts): a row
// of reals takes its time, a drag changes the inputs every frame, and
// every text changed beside the grid has the browser lay out and paint
// the panels again, which takes longer than the grid's frame.
const detailsDelay = 150;

// How long the address waits for the view to rest before it follows it,
// so that playing does not rewrite it at every cell.
const addressDelay = 300;

export class StepView {
  // onRest(inputs, position, options) runs once the inputs, the position
  // and the view options have rested after a change.
  constructor(core, separator, onRest) {
    this.core = core;
    this.onRest = onRest;
    this.restTimer = 0;
    // The runs table's row chosen while its cell is being shown; -1: none.
    this.chosenRow = -1;
    this.step = new core.StepPage(separator.codePointAt(0));
    // The window's captions and the dialogs' buttons: as texts, and as the
    // names of what has none.
    const captions = core.stepCaptions();
    for (const shown of document.querySelectorAll('[data-caption]')) {
      shown.textContent = captions[shown.dataset.caption];
    }
    for (const named of document.querySelectorAll('#step [data-label]')) {
      named.setAttribute('aria-label', captions[named.dataset.label]);
      if (named instanceof HTMLButtonElement) named.title = captions[named.dataset.label];
    }
    this.methodKeys = [];
    for (const method of core.methods()) {
      methodList.add(new Option(method.caption));
      this.methodKeys.push(method.key);
    }
    for (const name of core.patternNames()) form.patternList.add(new Option(name));
    // The pairs Compare Methods can compare, by their keys "first,second".
    this.pairs = core.comparedPairs();
    for (const pair of this.pairs) comparedList.add(new Option(pair.caption, `${pair.first},${pair.second}`));
    this.defaultPair = this.pairs.find((pair) => pair.isDefault);
    comparedList.selectedIndex = this.pairs.indexOf(this.defaultPair);
    this.grid = new StepGrid(element('step-grid'), this.step, core.zooms(),
      (which, point) => this.moveEndPoint(which, point), () => this.showDetails(),
      () => this.overlay.paint());
    this.overlay = new StepOverlay(this.step, this.grid);
    this.timeline = new Timeline((position) => this.showPosition(position),
      { play: captions.play, pause: captions.pause });
    this.chart = new ErrorChart(element('terms-chart'), (position) => this.timeline.setPosition(position));
    // The sweep chart's dialog is a view option too; it closes also as the
    // view is left, which leaves the address alone.
    this.sweep = new SweepChart(separator, element('sweep-dialog'), element('sweep-charts'), () => {
      if (!element('step').hidden) this.rest();
    });
    this.detailsTimer = 0;
    // Whether the panels of the current cell wait, with the runs table,
    // for a drag of an end point to rest.
    this.panelsWait = false;
    this.listen();
  }

  options() {
    return {
      ...Object.fromEntries(Object.entries(optionBoxes).map(([key, box]) => [key, box.checked])),
      compared: comparedList.value,
      sweep: this.sweep.isOpen(),
    };
  }

  // Sets the view options' boxes and the methods compared (the default
  // pair for none of the list); the next drawing follows them. The sweep
  // chart waits for the inputs: see showSweep.
  setOptions(options) {
    for (const [key, box] of Object.entries(optionBoxes)) box.checked = Boolean(options[key]);
    const pair = this.pairs.find(({ first, second }) => `${first},${second}` === options.compared);
    comparedList.selectedIndex = this.pairs.indexOf(pair ?? this.defaultPair);
    this.applyOptions();
  }

  // Opens the sweep chart of the inputs, or closes it.
  showSweep(open) {
    if (open) {
      this.sweep.show(this.inputs());
    } else {
      this.sweep.close();
    }
  }

  // Hands the options to the core and shows what they change.
  applyOptions() {
    const { fill, band, compare, terms } = this.options();
    const pair = this.pairs[comparedList.selectedIndex];
    this.overlay.filled = fill;
    this.step.setView(fill, band, compare, pair.first, pair.second);
    this.overlay.update();
    element('terms-area').hidden = !terms;
    if (terms) this.showChart();
    this.grid.requestPaint();
    this.showZoom();
  }

  showChart() {
    this.chart.setPlot((columns) => this.step.errorPlot(columns), this.timeline.position);
  }

  inputs() {
    return { ...readControls(form), method: this.methodKeys[Math.max(0, methodList.selectedIndex)] };
  }

  // Fills the inputs and draws their line, fitted, at position (every cell
  // shown when none is given).
  setInputs(inputs, position = null) {
    fillControls(form, inputs);
    methodList.selectedIndex = Math.max(0, this.methodKeys.indexOf(inputs.method));
    this.redraw(true);
    this.grid.fit();
    if (position !== null) this.timeline.setPosition(position);
    this.showZoom();
  }

  // The view is left: it stops playing, closes the sweep chart and leaves
  // the address alone.
  leave() {
    if (this.timeline.playing()) this.timeline.togglePlay();
    this.sweep.close();
    clearTimeout(this.restTimer);
  }

  // Reads the inputs, traces their line and shows it; at the end it stays
  // at the end.
  redraw(toEnd = false) {
    const atEnd = toEnd || this.timeline.position === this.timeline.cellCount;
    setText(element('step-note'), this.step.setInputs(this.inputs()));
    const line = this.step.line();
    setText(element('cap-note'), line.cap);
    const position = atEnd ? line.cellCount : Math.min(this.timeline.position, line.cellCount);
    this.grid.lineChanged(line, position);
    this.timeline.setCells(line.cellCount, line.runStarts, position);
    if (this.grid.draggingPoint()) this.panelsWait = true;
    this.overlay.updateShapes();
    if (!this.panelsWait) this.overlay.showTexts();
    this.showPosition(position);
    this.waitForDetails();
  }

  // The runs table and the chart wait for the inputs to rest; the chart
  // keeps its old curves without their bar meanwhile.
  waitForDetails() {
    clearTimeout(this.detailsTimer);
    if (!this.detailsTimer) {
      element('runs').setAttribute('aria-busy', 'true');
      this.chart.setPlot(null, this.timeline.position);
    }
    this.detailsTimer = setTimeout(() => this.showDetails(), detailsDelay);
  }

  // Writes what waits for the inputs to rest, when anything does.
  showDetails() {
    if (!this.detailsTimer) return;
    clearTimeout(this.detailsTimer);
    this.detailsTimer = 0;
    if (optionBoxes.terms.checked) this.showChart();
    showRuns(this.step, (row) => this.chooseRow(row));
    element('runs').setAttribute('aria-busy', 'false');
    if (this.panelsWait) {
      this.panelsWait = false;
      this.overlay.showTexts();
      this.showPanels(this.timeline.position);
    } else {
      this.showRun();
    }
  }

  showPosition(position) {
    this.grid.setShown(position);
    setText(element('position-text'), this.step.positionText(position));
    this.showZoom();
    if (!this.panelsWait) this.showPanels(position);
    this.rest();
  }

  // The panels of the cell current at position.
  showPanels(position) {
    if (optionBoxes.terms.checked) this.chart.setPosition(position);
    showDecisions(this.step.decisions(position, this.chosenRow));
    showListing(this.step.listing(position));
    this.showRun();
  }

  // A row of the runs table chosen: its cell becomes the current one, and
  // the row stays chosen, also that of an empty run, whose cell belongs to
  // the run after it; the panel says why the run has none.
  chooseRow(row) {
    const position = this.step.runRowCell(row) + 1;
    if (position === 0) return;
    this.chosenRow = row;
    if (this.timeline.position === position) {
      this.showPanels(position);
    } else {
      this.timeline.setPosition(position);
    }
    this.chosenRow = -1;
  }

  rest() {
    clearTimeout(this.restTimer);
    this.restTimer = setTimeout(() => this.onRest(this.inputs(), this.timeline.position, this.options()),
      addressDelay);
  }

  // The row of the current cell; none at the set-up, which belongs to no run.
  showRun() {
    const position = this.timeline.position;
    if (this.chosenRow >= 0) {
      chooseRun(this.chosenRow);
    } else {
      chooseRun(position > 0 ? this.step.runRowOf(position - 1) : -1);
    }
  }

  moveEndPoint(which, point) {
    form.boxes[which].value = `${point.x}  ${point.y}`;
    this.redraw();
  }

  // The keys of the window over the grid and the timeline, so that the
  // edit boxes keep theirs.
  onKey(event) {
    const action = {
      ArrowRight: () => this.timeline.next(),
      ArrowLeft: () => this.timeline.previous(),
      Home: () => this.timeline.first(),
      End: () => this.timeline.last(),
      PageDown: () => this.timeline.nextRun(),
      PageUp: () => this.timeline.previousRun(),
      ' ': () => this.timeline.togglePlay(),
      '+': () => this.zoom(1),
      '=': () => this.zoom(1),
      '-': () => this.zoom(-1),
    }[event.key];
    const fit = event.key === '0' && event.ctrlKey;
    if (event.altKey || event.metaKey || (event.ctrlKey && !fit) || (!action && !fit)) return;
    // The slider and the speed keep their keys, and a button its Space.
    const target = event.target;
    if (target instanceof HTMLInputElement) return;
    if (target instanceof HTMLButtonElement && event.key === ' ') return;
    if (fit) {
      this.grid.fit();
      this.showZoom();
    } else {
      action();
    }
    event.preventDefault();
  }

  zoom(steps) {
    this.grid.zoomBy(steps);
    this.showZoom();
  }

  showZoom() {
    setText(element('zoom-text'), this.core.zoomText(this.grid.zoom, this.overlay.numbersLeftOut()));
  }

  listen() {
    for (const box of Object.values(form.boxes)) box.addEventListener('input', () => this.redraw());
    for (const control of [methodList, form.patternList, form.startPoints]) {
      control.addEventListener('change', () => this.redraw());
    }
    element('step-inputs').addEventListener('submit', (event) => event.preventDefault());
    for (const box of Object.values(optionBoxes)) {
      box.addEventListener('change', () => {
        this.applyOptions();
        this.rest();
      });
    }
    // Choosing the methods compared shows their comparison, as the window's
    // menu does.
    comparedList.addEventListener('change', () => {
      optionBoxes.compare.checked = true;
      this.applyOptions();
      this.rest();
    });
    element('sweep-button').addEventListener('click', () => this.sweep.show(this.inputs()));
    element('step-keys').addEventListener('keydown', (event) => this.onKey(event));
    element('step-grid').addEventListener('wheel', () => this.showZoom());
    element('zoom-in').addEventListener('click', () => this.zoom(1));
    element('zoom-out').addEventListener('click', () => this.zoom(-1));
    element('fit').addEventListener('click', () => {
      this.grid.fit();
      this.showZoom();
    });
  }
}
