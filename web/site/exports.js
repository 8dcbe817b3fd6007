// Saving from the page: the picture as PNG (its pixels) and SVG, the drawing
// and the trace as the renderer's JSON, and the walk's animation as GIF, each
// as a download. The drawing view saves what its last button drew; Step
// Through saves its whole grid with the cells up to the current one, without
// the marks, as the desktop window does.

const element = (id) => document.getElementById(id);

// How long a frame of the drawing's animation lasts, as the renderer's
// default.
const drawingFrameMs = 100;

function download(name, blob) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  // The browser reads the blob at its own pace, later on a busy machine
  // than the next task: it is let go a minute on.
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}

const text = (type) => (content) => new Blob([content], { type });
const json = text('application/json');
const svg = text('image/svg+xml');

// picture: width, height and R, G, B, 0xFF bytes, copied at once.
function png(picture) {
  const canvas = document.createElement('canvas');
  canvas.width = picture.width;
  canvas.height = picture.height;
  const pixels = new Uint8ClampedArray(picture.pixels);
  canvas.getContext('2d').putImageData(new ImageData(pixels, picture.width, picture.height), 0, 0);
  return new Promise((resolve) => { canvas.toBlob(resolve, 'image/png'); });
}

// A GIF's bytes, or the reason it could not be made shown in the message box.
function gif(result, showMessage) {
  if (result.error) {
    showMessage(`The animation cannot be saved: ${result.error}`);
    return null;
  }
  return new Blob([result.bytes], { type: 'image/gif' });
}

// Runs the buttons of the group with id: each data-export names its
// maker, which returns a blob (or a promise of one; none when it showed
// why not) and the file's name.
function buttons(id, makers) {
  for (const button of element(id).querySelectorAll('button[data-export]')) {
    button.addEventListener('click', async () => {
      const [blob, name] = makers[button.dataset.export]();
      const made = await blob;
      if (made) download(name, made);
    });
  }
}

// The drawing view. drawn() gives the inputs and method of the last drawing
// button pressed, or null before the first.
export function drawingExports(core, page, drawn, separator, showMessage) {
  const code = separator.codePointAt(0);
  const name = (suffix) => `thickline-${drawn()?.method ?? 'grid'}${suffix}`;
  buttons('drawing-exports', {
    png: () => [png(page().picture()), name('.png')],
    svg: () => [svg(core.pageSvg(page())), name('.svg')],
    drawing: () => [json(core.drawingJson(drawn(), code, false)), name('.json')],
    trace: () => [json(core.drawingTraceJson(drawn(), code)), name('-trace.json')],
    gif: () => [gif(core.drawingGif(drawn(), code, false, drawingFrameMs), showMessage), name('.gif')],
  });
  return (enabled) => {
    for (const kind of ['drawing', 'trace', 'gif']) {
      element('drawing-exports').querySelector(`[data-export="${kind}"]`).disabled = !enabled;
    }
  };
}

// Step Through: view is the StepView, whose timeline gives the cells shown
// and the speed, each frame of the animation as long as a cell lasts.
export function stepExports(core, view, showMessage) {
  const name = (suffix) => `thickline-${view.inputs().method}-step${suffix}`;
  const shown = () => view.timeline.position;
  const tooLarge = () => {
    showMessage('The picture is too large to be saved.');
    return null;
  };
  buttons('step-exports', {
    png: () => {
      const picture = core.stepPicture(view.step, shown());
      return [picture ? png(picture) : tooLarge(), name('.png')];
    },
    svg: () => {
      const picture = core.stepSvg(view.step, shown());
      return [picture === null ? tooLarge() : svg(picture), name('.svg')];
    },
    drawing: () => [json(core.stepDrawingJson(view.step)), name('.json')],
    trace: () => [json(core.stepTraceJson(view.step)), name('-trace.json')],
    gif: () => {
      const perRun = element('gif-per-run').checked;
      const frameMs = Math.round(1000 / view.timeline.speedValue());
      return [gif(core.stepGif(view.step, perRun, frameMs), showMessage), name('.gif')];
    },
  });
}
