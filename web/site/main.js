// Starts the page: loads the core, builds the controls and the Step Through
// view, and draws what the address asks for.
import createCore from './thickline-core.js';
import { addressOf, readAddress } from './address.js';
import { textWidth, fontBox, drawText } from './canvastext.js';
import {
  buildControls, fillInputs, readInputs, showFailure, showMessage, showNotes, showSeparator,
} from './controls.js';
import { drawingExports, stepExports } from './exports.js';
import { decimalSeparator } from './language.js';
import { followDensity, showPicture } from './picture.js';
import { StepView } from './step.js';
import { tabs } from './steppanel.js';

const canvas = document.getElementById('picture');

async function start() {
  const core = await createCore({ textWidth, fontBox, drawText });
  const languages = navigator.languages?.length ? navigator.languages : [navigator.language];
  const separator = decimalSeparator(languages);
  showSeparator(separator, languages);

  // The window behind the form. A click draws on it as the window's button
  // does; an address is shown by a freshly started one, as the renderer
  // draws it.
  let page = null;
  // The method of the last drawing button pressed, which Step Through
  // opens with.
  let lastMethod = core.firstStepMethod();

  // What the last drawing button drew, which the drawing view saves.
  let drawn = null;
  const enableExports = drawingExports(core, () => page, () => drawn, separator, showMessage);
  const draw = (method) => {
    lastMethod = method;
    drawn = { ...readInputs(), method };
    enableExports(true);
    const clicked = page.click(method, readInputs());
    showPicture(canvas, page.picture());
    if (!clicked) return;
    showNotes(clicked.notes);
    if (!clicked.drawn) showMessage(clicked.message);
  };

  // The Step Through view keeps the address on its inputs and position,
  // without adding to the history.
  const step = new StepView(core, separator, (inputs, position, options) => {
    window.history.replaceState(null, '', addressOf(inputs, inputs.method, { position, options }));
  });
  stepExports(core, step, showMessage);
  // Opening Step Through fills its inputs afresh from the drawing's.
  const showView = tabs(document.getElementById('views'), (tab) => {
    if (tab.id === 'step-tab') {
      step.setInputs({ ...readInputs(), method: lastMethod });
    } else {
      step.leave();
      window.history.replaceState(null, '', addressOf(readInputs(), lastMethod));
    }
  });
  tabs(document.getElementById('panel-tabs'));

  const showAddress = () => {
    page?.delete();
    page = new core.Page(separator.codePointAt(0));
    drawn = null;
    enableExports(false);
    const { inputs, method, step: stepView } = readAddress(window.location.search);
    fillInputs({ ...page.shownInputs(), ...inputs });
    showNotes([]);
    // A line that Step Through shows may be one the drawing refuses: the
    // drawing is left to its button.
    if (method && !stepView) {
      draw(method);
    } else {
      showPicture(canvas, page.picture());
    }
    if (stepView) {
      lastMethod = method ?? lastMethod;
      showView(document.getElementById('step-tab'), false);
      step.setOptions(stepView.options);
      step.setInputs({ ...readInputs(), method: lastMethod }, stepView.position);
      step.showSweep(stepView.options.sweep);
    } else {
      showView(document.getElementById('drawing-tab'), false);
      step.leave();
    }
  };

  buildControls(core, (method) => {
    const address = addressOf(readInputs(), method);
    if (address !== window.location.search) window.history.pushState(null, '', address);
    draw(method);
  });
  window.addEventListener('popstate', showAddress);
  followDensity(canvas);
  showAddress();
  // The page is ready: what its load time is measured to.
  performance.mark('thickline-ready');
}

start().catch((error) => {
  showFailure(`The page cannot draw: ${error.message}`);
  throw error;
});
