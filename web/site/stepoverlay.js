// What the view options lay over the Step Through grid beside the core's
// picture: the overlay's legend and figures above the grid, and over the
// picture, at the device's resolution, the band's outline, the ideal line
// and the numbers of filled cells. The rings and squares of the overlay
// come from the core, in its picture or, when there is an outline or a
// line, laid over them as the window paints them; every text, size and
// colour comes from the core.

import { svgElement } from './errorchart.js';

const element = (id) => document.getElementById(id);

// Measures text as the numbers are written: bold, in the core's face.
function measurer(face) {
  const context = document.createElement('canvas').getContext('2d');
  return (size, text) => {
    context.font = `bold ${size}px "${face}"`;
    const metrics = context.measureText(text);
    return [metrics.width, metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent];
  };
}

export class StepOverlay {
  constructor(step, grid) {
    this.step = step;
    this.grid = grid;
    this.filled = false;
    this.shapes = null;
    this.measure = measurer('Liberation Sans');
    this.svg = element('grid-overlay');
  }

  // The overlay has changed: takes its shapes and shows its legend and
  // figures.
  update() {
    this.updateShapes();
    this.showTexts();
  }

  // Takes the shapes drawn over the grid, for the next paint.
  updateShapes() {
    this.shapes = this.step.overlayShapes();
  }

  // Shows the legend and the figures, hidden while there are none.
  showTexts() {
    const { figures, legend } = this.step.overlayTexts();
    element('step-legend').replaceChildren(...legend.map(({ colour, caption }) => {
      const item = document.createElement('li');
      const swatch = document.createElement('span');
      swatch.className = 'swatch';
      swatch.style.background = colour;
      item.append(swatch, caption);
      return item;
    }));
    element('step-figures').replaceChildren(...figures.map((line) => {
      const part = document.createElement('span');
      part.textContent = line;
      return part;
    }));
    element('overlay-texts').hidden = figures.length === 0 && legend.length === 0;
  }

  // The filled cells' numbers of the region in view, or their size alone
  // for an empty region.
  fillNumbers(region = { left: 0, top: 0, right: 0, bottom: 0 }) {
    return this.step.fillNumbers(region.left, region.top, region.right, region.bottom,
      this.grid.shown, this.grid.zoom, this.measure);
  }

  // Whether Fill Cells leaves the numbers out, its squares too small.
  numbersLeftOut() {
    return this.filled && this.fillNumbers().size === 0;
  }

  // After each paint of the grid: draws the band's outline and the ideal
  // line on the grid's canvas at the device's resolution, the marks the
  // core left out of the picture over them, and the filled cells' numbers
  // above everything.
  paint() {
    const grid = this.grid;
    if (!grid.bounds || !this.shapes) return;
    const r = grid.ratio();
    const o = grid.origin();
    // Picture pixels to the canvas's device pixels.
    const x = (px) => (px - grid.bounds.left) * grid.zoom + o.x;
    const y = (py) => (py - grid.bounds.top) * grid.zoom + o.y;
    const { outline, idealLine, penWidth } = this.shapes;
    const context = grid.canvas.getContext('2d');
    context.lineWidth = penWidth * grid.zoom;
    const stroke = (points, colour, closed) => {
      context.beginPath();
      for (const p of points) context.lineTo(x(p.x), y(p.y));
      if (closed) context.closePath();
      context.strokeStyle = colour;
      context.stroke();
    };
    if (outline.length) stroke(outline, this.shapes.outlineColour, true);
    if (idealLine) stroke(idealLine, this.shapes.idealLineColour, false);
    if (outline.length || idealLine) grid.putPicture(this.step.marks(), true);
    const parts = [];
    if (this.filled) {
      const { size, face, numbers } = this.fillNumbers(grid.visibleRegion());
      const font = { 'font-family': face, 'font-size': size / r };
      // In CSS pixels, over the canvas.
      for (const number of numbers) {
        parts.push(svgElement('text', { ...font, x: x(number.x) / r, y: y(number.y) / r, fill: number.colour },
          number.text));
      }
    }
    if (parts.length || this.svg.firstChild) this.svg.replaceChildren(...parts);
  }
}
