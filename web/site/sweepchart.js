// The sweep charts in a dialog, drawn as SVG from the core's sweep of the
// inputs' thickness and variation over the first octant: painted and ideal
// cells, and missing and extra cells, against the angle. Each method has
// its colour and marker, each figure its dash and a filled or hollow
// marker; the legend under each chart wraps between whole entries.

import { dashes, strokeSample, svgElement } from './errorchart.js';

// The charts take the dialog's width, so that their texts keep their size
// on a phone; their height follows, within limits.
const margins = { left: 58, top: 12, right: 14, bottom: 46 };

// A marker of a series at x, y.
function marker({ marker: shape, colour, filled }, x, y) {
  const paint = { stroke: colour, 'stroke-width': 1.5, fill: filled ? colour : '#ffffff' };
  switch (shape) {
    case 'square': return svgElement('rect', { x: x - 4, y: y - 4, width: 8, height: 8, ...paint });
    case 'triangle': return svgElement('polygon', { points: `${x},${y - 4.5} ${x + 4.5},${y + 4} ${x - 4.5},${y + 4}`, ...paint });
    default: return svgElement('circle', { cx: x, cy: y, r: 4, ...paint });
  }
}

function chartFigure(sweep, chart, width) {
  const height = Math.round(Math.min(Math.max(width * 0.5, 240), 460));
  const plot = { left: margins.left, top: margins.top, right: width - margins.right, bottom: height - margins.bottom };
  const figure = document.createElement('figure');
  figure.className = 'sweep-chart';
  const caption = document.createElement('figcaption');
  const title = document.createElement('strong');
  title.textContent = chart.title;
  caption.append(title, document.createElement('br'), chart.subtitle);
  const x = (angle) => plot.left + angle / 45 * (plot.right - plot.left);
  const y = (value) => plot.bottom - (value - chart.lowest) / (chart.highest - chart.lowest) * (plot.bottom - plot.top);
  const svg = svgElement('svg', { viewBox: `0 0 ${width} ${height}`, role: 'img', 'aria-label': chart.title });
  svg.append(svgElement('rect', { x: plot.left, y: plot.top, width: plot.right - plot.left,
    height: plot.bottom - plot.top, fill: 'none', stroke: '#a0a0a0' }));
  for (const tick of sweep.angleTicks) {
    svg.append(svgElement('line', { x1: x(tick.value), y1: plot.top, x2: x(tick.value), y2: plot.bottom, stroke: '#e0e0e0' }),
      svgElement('text', { x: x(tick.value), y: plot.bottom + 16, 'text-anchor': 'middle' }, tick.text));
  }
  for (const tick of chart.ticks) {
    svg.append(svgElement('line', { x1: plot.left, y1: y(tick.value), x2: plot.right, y2: y(tick.value), stroke: '#e0e0e0' }),
      svgElement('text', { x: plot.left - 6, y: y(tick.value), 'text-anchor': 'end', 'dominant-baseline': 'middle' }, tick.text));
  }
  svg.append(svgElement('text', { x: (plot.left + plot.right) / 2, y: height - 12, 'text-anchor': 'middle' }, sweep.angleTitle),
    svgElement('text', { x: 16, y: (plot.top + plot.bottom) / 2, 'text-anchor': 'middle',
      transform: `rotate(-90 16 ${(plot.top + plot.bottom) / 2})` }, sweep.cellsTitle));
  const legend = document.createElement('ul');
  legend.className = 'legend';
  for (const series of chart.series) {
    const points = [];
    const markers = [];
    for (let i = 0; i < series.points.length; i += 2) {
      const px = x(series.points[i]);
      const py = y(series.points[i + 1]);
      points.push(`${px.toFixed(2)},${py.toFixed(2)}`);
      markers.push(marker(series, px, py));
    }
    const group = svgElement('g', { 'data-series': series.name });
    group.append(svgElement('polyline', { points: points.join(' '), fill: 'none', stroke: series.colour,
      'stroke-width': 2.5, 'stroke-dasharray': dashes[series.dash] }), ...markers);
    svg.append(group);
    const item = document.createElement('li');
    item.append(strokeSample(series, [marker(series, 14, 6)]), series.name);
    legend.append(item);
  }
  figure.append(caption, svg, legend);
  return figure;
}

// The sweep runs in a worker, its progress shown above the charts of the
// sweep before with a Cancel that stops it and leaves them.
export class SweepChart {
  // onToggle() runs when the dialog opens or closes.
  constructor(separator, dialog, area, onToggle) {
    this.separator = separator;
    this.dialog = dialog;
    this.onToggle = onToggle;
    this.area = area;
    this.worker = null;
    this.progress = dialog.querySelector('.sweep-progress');
    this.bar = this.progress.querySelector('progress');
    this.cancelButton = this.progress.querySelector('button');
    this.closeButton = dialog.querySelector('form button');
    this.cancelButton.addEventListener('click', () => this.cancel());
    // Closed by its button or by Escape, the dialog stops its sweep.
    dialog.addEventListener('close', () => {
      this.stop();
      this.onToggle();
    });
  }

  isOpen() {
    return this.dialog.open;
  }

  // Sweeps the thickness and variation of inputs and shows the charts, or
  // why there are none; a sweep still running is given up.
  show(inputs) {
    this.stop();
    this.bar.removeAttribute('value');
    this.progress.hidden = false;
    this.area.setAttribute('aria-busy', 'true');
    if (!this.dialog.open) {
      this.dialog.showModal();
      this.onToggle();
    }
    this.cancelButton.focus();
    const worker = new Worker(new URL('./sweepworker.js', import.meta.url), { type: 'module' });
    this.worker = worker;
    // What a sweep given up still sends is not shown.
    worker.addEventListener('message', ({ data }) => {
      if (this.worker !== worker) return;
      if ('charts' in data) {
        this.finish(data.charts);
      } else {
        this.bar.max = data.total;
        this.bar.value = data.done;
      }
    });
    // A worker that cannot load or run says why in the dialog.
    worker.addEventListener('error', (event) => {
      if (this.worker === worker) this.finish({ refusal: event.message });
    });
    worker.postMessage({ inputs, separator: this.separator.codePointAt(0) });
  }

  // Shows the charts of a sweep, or its refusal.
  finish(sweep) {
    this.stop();
    if (sweep.refusal) {
      const refusal = document.createElement('p');
      refusal.textContent = sweep.refusal;
      this.area.replaceChildren(refusal);
    } else {
      const width = Math.max(260, Math.min(900, this.area.clientWidth));
      this.area.replaceChildren(...sweep.charts.map((chart) => chartFigure(sweep, chart, width)));
    }
  }

  // Stops the sweep, leaving the charts before it; with none, the dialog
  // closes.
  cancel() {
    this.stop();
    if (this.area.childElementCount === 0) this.dialog.close();
  }

  close() {
    if (this.dialog.open) this.dialog.close();
  }

  // Ends the sweep running, if any, and hides its progress; the focus it
  // had goes to the dialog's Close.
  stop() {
    if (!this.worker) return;
    this.worker.terminate();
    this.worker = null;
    const focused = this.progress.contains(document.activeElement);
    this.progress.hidden = true;
    this.area.setAttribute('aria-busy', 'false');
    if (focused && this.dialog.open) this.closeButton.focus();
  }
}
