// Starts the page: loads the core, builds the controls and draws what the
// address asks for.
import createCore from './thickline-core.js';
import { addressOf, readAddress } from './address.js';
import { textWidth, drawText } from './canvastext.js';
import {
  buildControls, fillInputs, readInputs, showFailure, showMessage, showNotes, showSeparator,
} from './controls.js';
import { decimalSeparator } from './language.js';
import { followDensity, showPicture } from './picture.js';

const canvas = document.getElementById('picture');

async function start() {
  const core = await createCore({ textWidth, drawText });
  const languages = navigator.languages?.length ? navigator.languages : [navigator.language];
  const separator = decimalSeparator(languages);
  showSeparator(separator, languages);

  // The window behind the form. A click draws on it as the window's button
  // does; an address is shown by a freshly started one, as the renderer
  // draws it.
  let page = null;

  const draw = (method) => {
    const clicked = page.click(method, readInputs());
    showPicture(canvas, page.picture());
    if (!clicked) return;
    showNotes(clicked.notes);
    if (!clicked.drawn) showMessage(clicked.message);
  };

  const showAddress = () => {
    page?.delete();
    page = new core.Page(separator.codePointAt(0));
    const { inputs, method } = readAddress(window.location.search);
    fillInputs({ ...page.shownInputs(), ...inputs });
    showNotes([]);
    if (method) {
      draw(method);
    } else {
      showPicture(canvas, page.picture());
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
}

start().catch((error) => {
  showFailure(`The page cannot draw: ${error.message}`);
  throw error;
});
