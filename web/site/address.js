// The page's inputs and method in its address, so that a link shows a
// drawing and the browser's back button undoes a change of inputs; with
// view=step, the Step Through view of them, stopped at a timeline position
// (position k shows cells 0 to k - 1, stopped at cell k - 1), with its
// view options: Fill Cells, Ideal Band, Compare Methods, the error terms'
// chart and the sweep chart's dialog, each 1 for on and 0 for off, and the
// methods compared by their keys.
// ?start=4%20%202&end=20%20%208&thickness=5.5&variation=0&pattern=0&startpoints=1&method=perp
// ?start=4%20%202&end=20%20%208&thickness=5.5&variation=0&pattern=0&startpoints=0&method=perp&view=step&position=24&fill=0&band=1&compare=0&terms=1&sweep=0&compared=perp,par

const textKeys = ['start', 'end', 'thickness', 'variation'];

// The view options and whether each is on when the address does not say.
export const viewOptions = { fill: false, band: false, compare: false, terms: true, sweep: false };

// The inputs the address gives (only those it names), its method, or null
// when it names none, and the view: null for the drawing, else
// { position, options } with the position it names (null for none) and the
// view options, options.compared the methods compared ("thin,par"; null
// for none).
export function readAddress(search) {
  const query = new URLSearchParams(search);
  const inputs = {};
  for (const key of textKeys) {
    if (query.has(key)) inputs[key] = query.get(key);
  }
  if (query.has('pattern')) {
    const pattern = Number.parseInt(query.get('pattern'), 10);
    inputs.pattern = Number.isInteger(pattern) ? pattern : -1;
  }
  if (query.has('startpoints')) inputs.startPointsOnly = query.get('startpoints') === '1';
  let step = null;
  if (query.get('view') === 'step') {
    const position = Number.parseInt(query.get('position'), 10);
    const options = {};
    for (const [key, on] of Object.entries(viewOptions)) {
      options[key] = query.has(key) ? query.get(key) === '1' : on;
    }
    options.compared = query.get('compared');
    step = { position: Number.isInteger(position) ? position : null, options };
  }
  return { inputs, method: query.get('method'), step };
}

// The address of the inputs and method; with step, of the Step Through
// view stopped at step.position with step.options.
export function addressOf(inputs, method, step = null) {
  const query = new URLSearchParams();
  for (const key of textKeys) query.set(key, inputs[key]);
  query.set('pattern', String(inputs.pattern));
  query.set('startpoints', inputs.startPointsOnly ? '1' : '0');
  query.set('method', method);
  if (step) {
    query.set('view', 'step');
    query.set('position', String(step.position));
    for (const key of Object.keys(viewOptions)) query.set(key, step.options[key] ? '1' : '0');
    query.set('compared', step.options.compared);
  }
  // The comma between the methods compared reads better as it is.
  return `?${query}`.replace(/(compared=[a-z]+)%2C/, '$1,');
}
