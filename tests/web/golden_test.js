// The WebAssembly core's drawing, analysis and trace JSON against the
// native renderer's for the same texts, byte for byte, on seeded inputs of
// every method: lines in every direction (refused ones too), texts that fall
// back, every pattern and the start points alone; and, for the lines the
// drawing accepts, the drawing and the trace of the page's Step Through.
//
//     node --no-experimental-fetch golden_test.js --module thickline-core-node.js \
//          --renderer path/to/thickline-render [--count N]
//
// Exits 77 (skipped) when the module has not been built (scripts/web).
'use strict';

const { execFile } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const SKIPPED = 77;
const methods = ['thin', 'perp', 'par'];

function options(argv) {
  const named = {};
  for (let i = 2; i + 1 < argv.length; i += 2) named[argv[i].replace(/^--/, '')] = argv[i + 1];
  return { module: named.module, renderer: named.renderer, count: Number(named.count ?? 200) };
}

// A small seeded generator (mulberry32), so every run draws the same inputs.
function generator(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

function inputsOf(random, method) {
  const integer = (low, high) => low + Math.floor(random() * (high - low + 1));
  const pick = (items) => items[integer(0, items.length - 1)];
  const text = (x, y) => pick([`${x}  ${y}`, `${x} ${y}`]);
  const odd = () => pick(['4 x', '', '65556 8', ' 7   3 ', '3', '1.5 2']);
  // Three in four lines lie in the first octant, which the window draws.
  const line = () => {
    const x = integer(-4, 12);
    const y = integer(-4, 8);
    if (random() < 0.75) {
      const dx = integer(1, 24);
      return [text(x, y), text(x + dx, y + integer(0, dx - 1))];
    }
    return [random() < 0.5 ? odd() : text(x, y), text(integer(-4, 30), integer(-4, 20))];
  };
  const real = (low, high) => pick([
    () => (low + random() * (high - low)).toFixed(integer(0, 3)),
    () => String(integer(low, high)),
    () => pick(['5,5', 'abc', '1e1', '0', '-0.0', '.5', '2.', '3.0000001']),
  ])();
  const [start, end] = line();
  return {
    start, end, thickness: real(0, 16), variation: real(-6, 8),
    pattern: integer(-1, 6), startPointsOnly: random() < 0.2, method,
  };
}

function run(program, args) {
  return new Promise((resolve, reject) => {
    execFile(program, args, (error) => {
      // 1: a refused line, whose outputs are written all the same.
      if (error && error.code !== 1) reject(new Error(`${program} ${args.join(' ')}: ${error.message}`));
      else resolve();
    });
  });
}

// The renderer's three texts for inputs, written into folder.
async function rendered(renderer, inputs, folder) {
  const texts = ['--method', inputs.method, '--start', inputs.start, '--end', inputs.end,
    '--thickness', inputs.thickness, '--variation', inputs.variation,
    '--pattern', String(inputs.pattern), '--decimal-separator', '.'];
  if (inputs.startPointsOnly) texts.push('--start-points-only');
  const file = (name) => path.join(folder, name);
  await run(renderer, [...texts, '--json', file('drawing.json'), '--trace', file('trace.json')]);
  await run(renderer, [...texts, '--analyse', '--json', file('analysis.json')]);
  return {
    drawing: fs.readFileSync(file('drawing.json')),
    trace: fs.readFileSync(file('trace.json')),
    analysis: fs.readFileSync(file('analysis.json')),
  };
}

async function main() {
  const { module, renderer, count } = options(process.argv);
  if (!module || !renderer) throw new Error('usage: golden_test.js --module FILE --renderer FILE');
  if (!fs.existsSync(module)) {
    console.log(`no module built at ${module} (scripts/web builds it): skipped`);
    return SKIPPED;
  }
  // The JSON texts do not depend on how wide a text is drawn.
  const core = await require(path.resolve(module))({
    textWidth: () => 6, fontBox: () => [10, 13], drawText: () => {},
  });
  const separator = '.'.codePointAt(0);
  const step = new core.StepPage(separator);
  const random = generator(18);
  const cases = methods.flatMap((method) => Array.from({ length: count }, () => inputsOf(random, method)));
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'thickline-golden-'));
  const failures = [];
  let compared = 0;
  let next = 0;
  const worker = async (index) => {
    const folder = path.join(scratch, String(index));
    fs.mkdirSync(folder);
    while (next < cases.length) {
      const inputs = cases[next++];
      const expected = await rendered(renderer, inputs, folder);
      const actual = {
        drawing: core.drawingJson(inputs, separator, false),
        trace: core.drawingTraceJson(inputs, separator),
        analysis: core.drawingJson(inputs, separator, true),
      };
      // Step Through reads the texts as the buttons do: a line the
      // drawing accepts is its drawing and trace there too.
      if (JSON.parse(actual.drawing).accepted) {
        step.setInputs(inputs);
        actual.stepDrawing = core.stepDrawingJson(step);
        actual.stepTrace = core.stepTraceJson(step);
        expected.stepDrawing = expected.drawing;
        expected.stepTrace = expected.trace;
      }
      for (const kind of Object.keys(expected)) {
        compared += 1;
        if (!Buffer.from(actual[kind], 'utf8').equals(expected[kind])) failures.push({ kind, inputs });
      }
    }
  };
  try {
    await Promise.all(Array.from({ length: Math.min(4, os.cpus().length) }, (_, i) => worker(i)));
  } finally {
    fs.rmSync(scratch, { recursive: true, force: true });
  }
  for (const { kind, inputs } of failures.slice(0, 10)) {
    console.log(`differs: ${kind} of ${JSON.stringify(inputs)}`);
  }
  const refused = cases.filter((inputs) => !JSON.parse(core.drawingJson(inputs, separator, false)).accepted);
  console.log(`${cases.length} seeded drawings (${refused.length} refused), ${compared} JSON texts: ` +
    `${compared - failures.length} passed, ${failures.length} failed`);
  return failures.length === 0 ? 0 : 1;
}

main().then((status) => process.exit(status), (error) => {
  console.error(error);
  process.exit(1);
});
