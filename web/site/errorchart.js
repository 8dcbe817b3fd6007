// The error terms' chart under the grid, drawn as SVG from the core's
// figures: the walk's terms at every cell, first cell on the left, in one
// band against the threshold and, for the thick walks, in a second band the
// distance term against the limit; a bar marks the current cell. A click,
// a drag or the arrow keys on it move the timeline.

const svgNamespace = 'http://www.w3.org/2000/svg';
const labelWidth = 56; // room for the axis numbers on the left
const gap = 6;
const height = 220;
const lineHeight = 14;

// Each dash as the stroke's pattern.
export const dashes = { solid: '', dashed: '6 3', dotted: '1.5 3', dashDotted: '6 3 1.5 3' };

export function svgElement(name, attributes = {}, text = null) {
  const node = document.createElementNS(svgNamespace, name);
  for (const [key, value] of Object.entries(attributes)) node.setAttribute(key, String(value));
  if (text !== null) node.textContent = text;
  return node;
}

// A short stroke of a series' colour and dash, as its legend shows it.
export function strokeSample({ colour, dash }, extra = []) {
  const sample = svgElement('svg', { width: 28, height: 12, viewBox: '0 0 28 12', 'aria-hidden': 'true' });
  sample.append(svgElement('line', { x1: 1, y1: 6, x2: 27, y2: 6, stroke: colour, 'stroke-width': 2,
    'stroke-dasharray': dashes[dash] }), ...extra);
  return sample;
}

export class ErrorChart {
  // onChoose(position) runs when the chart is clicked, dragged or stepped.
  constructor(svg, onChoose) {
    this.svg = svg;
    this.onChoose = onChoose;
    this.legend = document.getElementById('terms-legend');
    this.plot = null;
    this.position = 0;
    this.bar = null;
    this.listen();
    new ResizeObserver(() => this.redraw()).observe(svg);
  }

  // plotOf(columns): the plot for the chart's width, shown at position;
  // null while the line is changing, which leaves the old curves without
  // their bar until the new plot comes.
  setPlot(plotOf, position) {
    this.plotOf = plotOf;
    this.position = position;
    this.svg.setAttribute('aria-busy', String(!plotOf));
    if (plotOf) {
      this.redraw();
    } else {
      this.bar?.setAttribute('visibility', 'hidden');
    }
  }

  area() {
    const width = Math.max(1, this.svg.clientWidth);
    return { left: labelWidth, top: gap, width: Math.max(1, width - labelWidth - gap), height: height - 2 * gap };
  }

  cellX(cell) {
    const area = this.area();
    return area.left + (cell + 0.5) * area.width / Math.max(1, this.plot.cellCount);
  }

  redraw() {
    if (!this.plotOf) return;
    const area = this.area();
    this.plot = this.plotOf(Math.ceil(area.width * (window.devicePixelRatio || 1)));
    const { bands, legend } = this.plot;
    this.legend.replaceChildren(...legend.map((entry) => {
      const item = document.createElement('li');
      item.append(strokeSample(entry), entry.name);
      return item;
    }));
    const bandGap = lineHeight + gap;
    const half = bands.length > 1 ? (area.height - bandGap) / 2 : area.height;
    const parts = [];
    bands.forEach((band, index) => {
      const top = index === 0 ? area.top : area.top + area.height - half;
      const y = (value) => top + half - (value - band.lowest) / (band.highest - band.lowest) * half;
      parts.push(svgElement('rect', { x: area.left, y: top, width: area.width, height: half,
        fill: 'none', stroke: '#a0a0a0' }));
      const label = (value, text) => svgElement('text', { x: labelWidth - 4, y: y(value),
        'text-anchor': 'end', 'dominant-baseline': 'middle' }, text);
      parts.push(label(band.highest, band.highestText), label(band.lowest, band.lowestText));
      if (band.markText !== undefined) {
        parts.push(label(band.mark, band.markText));
        parts.push(svgElement('line', { x1: area.left, y1: y(band.mark), x2: area.left + area.width,
          y2: y(band.mark), stroke: band.markStyle.colour, 'stroke-dasharray': dashes[band.markStyle.dash] }));
      }
      for (const series of band.series) {
        const points = [];
        for (let i = 0; i < series.points.length; i += 2) {
          points.push(`${this.cellX(series.points[i]).toFixed(2)},${y(series.points[i + 1]).toFixed(2)}`);
        }
        parts.push(svgElement('polyline', { points: points.join(' '), fill: 'none', stroke: series.colour,
          'stroke-width': 1, 'stroke-dasharray': dashes[series.dash], 'data-series': series.name }));
      }
    });
    this.bar = svgElement('line', { y1: area.top, y2: area.top + area.height, stroke: '#000000',
      'stroke-width': 2, id: 'terms-bar' });
    parts.push(this.bar);
    this.svg.setAttribute('viewBox', `0 0 ${Math.max(1, this.svg.clientWidth)} ${height}`);
    this.svg.replaceChildren(...parts);
    this.setPosition(this.position);
  }

  setPosition(position) {
    this.position = position;
    if (!this.bar || !this.plotOf) return;
    const shown = position > 0 && position <= this.plot.cellCount;
    this.bar.setAttribute('visibility', shown ? 'visible' : 'hidden');
    if (shown) {
      const x = this.cellX(position - 1);
      this.bar.setAttribute('x1', x);
      this.bar.setAttribute('x2', x);
    }
  }

  positionAt(clientX) {
    const area = this.area();
    const count = this.plot.cellCount;
    const x = clientX - this.svg.getBoundingClientRect().left;
    const cell = Math.floor((x - area.left) / area.width * count);
    return Math.min(Math.max(cell, 0), count - 1) + 1;
  }

  listen() {
    const choose = (event) => {
      if (this.plot?.cellCount) this.onChoose(this.positionAt(event.clientX));
    };
    this.svg.addEventListener('pointerdown', (event) => {
      this.svg.setPointerCapture(event.pointerId);
      choose(event);
    });
    this.svg.addEventListener('pointermove', (event) => {
      if (this.svg.hasPointerCapture(event.pointerId)) choose(event);
    });
    this.svg.addEventListener('keydown', (event) => {
      const count = this.plot?.cellCount ?? 0;
      const to = { ArrowRight: this.position + 1, ArrowLeft: this.position - 1, Home: 0, End: count }[event.key];
      if (to === undefined || event.altKey || event.ctrlKey || event.metaKey) return;
      this.onChoose(Math.min(Math.max(to, 0), count));
      event.preventDefault();
    });
  }
}
