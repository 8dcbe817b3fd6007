// The sweep in a thread of its own, so that the page answers while a thick
// band takes seconds: the same core module, asked for the sweep charts of
// the inputs it is sent. It posts { done, total } as the core's sweep tells
// its progress, then { charts }. Stopping it is ending the worker.

import createCore from './thickline-core.js';

const core = createCore();

self.addEventListener('message', async ({ data: { inputs, separator } }) => {
  const loaded = await core;
  const charts = loaded.sweepCharts(inputs, separator, (done, total) => {
    self.postMessage({ done, total });
    return true;
  });
  self.postMessage({ charts });
});
