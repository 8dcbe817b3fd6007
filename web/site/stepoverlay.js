// What the view options lay over the Step Through grid beside the core's
// picture: the overlay's legend and figures above the grid, and the
// numbers of filled cells, written in device pixels over the picture. The
// rings, squares, outline and ideal line are in the core's picture; every
// text, size and colour comes from the core.

const element = (id) => document.getElementById(id);
const svgNamespace = 'http://www.w3.org/2000/svg';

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
    this.measure = measurer('Liberation Sans');
    this.numbers = element('fill-numbers');
  }

  // Shows the overlay's legend and figures, hidden while it has none.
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

  // Writes the numbers of the filled cells in view where the grid shows
  // their squares, after each paint of the grid.
  paintNumbers() {
    const grid = this.grid;
    if (!this.filled || !grid.bounds) {
      this.numbers.replaceChildren();
      return;
    }
    const { size, face, numbers } = this.fillNumbers(grid.visibleRegion());
    const r = grid.ratio();
    const o = grid.origin();
    this.numbers.replaceChildren(...numbers.map(({ x, y, text, colour }) => {
      const number = document.createElementNS(svgNamespace, 'text');
      number.setAttribute('x', String(((x - grid.bounds.left) * grid.zoom + o.x) / r));
      number.setAttribute('y', String(((y - grid.bounds.top) * grid.zoom + o.y) / r));
      number.setAttribute('fill', colour);
      number.textContent = text;
      return number;
    }));
    this.numbers.style.fontFamily = `"${face}"`;
    this.numbers.style.fontSize = `${size / r}px`;
  }
}
