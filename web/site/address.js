// The page's inputs and method in its address, so that a link shows a
// drawing and the browser's back button undoes a change of inputs.
// ?start=4%20%202&end=20%20%208&thickness=5.5&variation=0&pattern=0&startpoints=1&method=perp

const textKeys = ['start', 'end', 'thickness', 'variation'];

// The inputs the address gives (only those it names) and its method, or
// null when it names none.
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
  return { inputs, method: query.get('method') };
}

export function addressOf(inputs, method) {
  const query = new URLSearchParams();
  for (const key of textKeys) query.set(key, inputs[key]);
  query.set('pattern', String(inputs.pattern));
  query.set('startpoints', inputs.startPointsOnly ? '1' : '0');
  query.set('method', method);
  return `?${query}`;
}
