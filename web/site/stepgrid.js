// The Step Through grid: the core's picture of a region at a zoom of
// device pixels per picture pixel (whole ones zoomed in, so the cells stay
// crisp), scrolled by dragging the background, zoomed by Ctrl+wheel and
// the keys, with the start and end cells dragged to other grid points.
// Pointer events serve mouse, pen and touch alike; whatever happens, the
// grid is painted at most once per animation frame.

const halfSquare = 10; // a cell's square: centre - 10 up to centre + 10
const pitch = 25;

export class StepGrid {
  // zooms: the core's zooms, rising; onDrag(which, point) runs, once a
  // frame at most, when the end point ("end") or the start point ("start")
  // has been dragged to another grid point, and onDragEnd() when such a
  // drag ends; onPainted() after every paint.
  constructor(canvas, step, zooms, onDrag, onDragEnd, onPainted) {
    this.canvas = canvas;
    this.step = step;
    this.zooms = zooms;
    this.onDrag = onDrag;
    this.onDragEnd = onDragEnd;
    this.onPainted = onPainted;
    this.zoom = 2;
    this.scroll = { x: 0, y: 0 }; // device pixels, as the window's scroll bars
    this.shown = 0;
    this.bounds = null;
    this.drag = null;
    this.pendingPoint = null;
    this.frame = 0;
    this.painted = null; // the region of the picture on the canvas
    this.offscreen = document.createElement('canvas');
    // The canvas's size in CSS pixels as last laid out, read where the
    // layout is fresh: read after a change to the page, it would have the
    // page laid out at once.
    this.size = null;
    this.listen();
    new ResizeObserver(() => {
      this.size = { width: canvas.clientWidth, height: canvas.clientHeight };
      this.requestPaint();
    }).observe(canvas);
  }

  ratio() {
    return window.devicePixelRatio || 1;
  }

  cssSize() {
    return this.size ?? { width: this.canvas.clientWidth, height: this.canvas.clientHeight };
  }

  viewSize() {
    const r = this.ratio();
    const { width, height } = this.cssSize();
    return { width: Math.round(width * r), height: Math.round(height * r) };
  }

  // Whether an end point is being dragged.
  draggingPoint() {
    return this.drag !== null && this.drag.which !== 'pan';
  }

  // The picture's size at the zoom, in device pixels.
  contentSize() {
    const b = this.bounds;
    return {
      width: Math.ceil((b.right - b.left) * this.zoom),
      height: Math.ceil((b.bottom - b.top) * this.zoom),
    };
  }

  clampScroll() {
    const view = this.viewSize();
    const content = this.contentSize();
    this.scroll.x = Math.round(Math.min(Math.max(0, this.scroll.x), Math.max(0, content.width - view.width)));
    this.scroll.y = Math.round(Math.min(Math.max(0, this.scroll.y), Math.max(0, content.height - view.height)));
  }

  // Where the picture's top-left corner is shown, in device pixels: a
  // picture smaller than the view is centred in it.
  origin() {
    const view = this.viewSize();
    const content = this.contentSize();
    return {
      x: Math.max(0, Math.trunc((view.width - content.width) / 2)) - this.scroll.x,
      y: Math.max(0, Math.trunc((view.height - content.height) / 2)) - this.scroll.y,
    };
  }

  // The picture pixel under a point of the canvas in CSS pixels.
  picturePoint(cssX, cssY) {
    const r = this.ratio();
    const o = this.origin();
    return {
      x: this.bounds.left + Math.floor((cssX * r - o.x) / this.zoom),
      y: this.bounds.top + Math.floor((cssY * r - o.y) / this.zoom),
    };
  }

  // Picture pixels per device pixel zoomed out, else 1.
  sampleStep() {
    return this.zoom < 1 ? Math.round(1 / this.zoom) : 1;
  }

  // The picture's part in view, in picture pixels; zoomed out, a device
  // pixel shows a block of step x step picture pixels, the blocks counted
  // from the picture's corner.
  visibleRegion() {
    const view = this.viewSize();
    const o = this.origin();
    const b = this.bounds;
    const step = this.sampleStep();
    const zoomedOut = step > 1;
    const left = b.left + (zoomedOut ? step * Math.max(0, -o.x) : Math.floor(Math.max(0, -o.x) / this.zoom));
    const top = b.top + (zoomedOut ? step * Math.max(0, -o.y) : Math.floor(Math.max(0, -o.y) / this.zoom));
    const width = zoomedOut ? step * (view.width + 1) : Math.ceil(view.width / this.zoom) + 2;
    const height = zoomedOut ? step * (view.height + 1) : Math.ceil(view.height / this.zoom) + 2;
    return { left, top, right: Math.min(left + width, b.right), bottom: Math.min(top + height, b.bottom) };
  }

  // The line has changed: the grid may have grown to the left or upwards,
  // and what was in view stays in view.
  lineChanged(line, shown) {
    if (this.bounds) {
      this.scroll.x += Math.round((this.bounds.left - line.bounds.left) * this.zoom);
      this.scroll.y += Math.round((this.bounds.top - line.bounds.top) * this.zoom);
    }
    this.bounds = line.bounds;
    this.shown = shown;
    this.clampScroll();
    this.requestPaint();
  }

  setShown(shown) {
    if (shown === this.shown) return;
    this.shown = shown;
    this.followCurrentCell();
    this.requestPaint();
  }

  // Scrolls, when the current cell is not wholly in view, just far enough
  // to show it with a cell's room around it.
  followCurrentCell() {
    if (this.shown <= 0) return;
    const c = this.step.cellCentre(this.shown - 1);
    const view = this.viewSize();
    const o = this.origin();
    const follow = (axis, centre, start, at, size) => {
      const low = (centre - halfSquare - start) * this.zoom + at;
      const high = (centre + halfSquare - start) * this.zoom + at;
      if (low >= 0 && high <= size) return;
      const room = pitch * this.zoom;
      const move = high - low + 2 * room > size ? (low + high - size) / 2
        : low < 0 ? low - room : high + room - size;
      this.scroll[axis] += Math.round(move);
    };
    follow('x', c.x, this.bounds.left, o.x, view.width);
    follow('y', c.y, this.bounds.top, o.y, view.height);
    this.clampScroll();
  }

  zoomIndex() {
    let best = 0;
    this.zooms.forEach((zoom, i) => {
      if (Math.abs(Math.log(zoom / this.zoom)) < Math.abs(Math.log(this.zooms[best] / this.zoom))) best = i;
    });
    return best;
  }

  // Zooms keeping the picture pixel under the CSS point in place.
  zoomAround(zoom, cssX, cssY) {
    if (zoom === this.zoom) return;
    const fixed = this.picturePoint(cssX, cssY);
    const r = this.ratio();
    this.zoom = zoom;
    this.scroll.x = Math.round((fixed.x - this.bounds.left) * zoom - cssX * r);
    this.scroll.y = Math.round((fixed.y - this.bounds.top) * zoom - cssY * r);
    this.clampScroll();
    this.requestPaint();
  }

  // Zooms steps zooms up or down about the CSS point at; without one, about
  // the current cell while it is in view, so that it stays where it is, and
  // about the middle of the view otherwise. A current cell in view stays in
  // view.
  zoomBy(steps, at = null) {
    const zoom = this.zooms[Math.min(Math.max(this.zoomIndex() + steps, 0), this.zooms.length - 1)];
    const current = this.currentCellInView();
    const size = this.cssSize();
    const about = at ?? current ?? { x: size.width / 2, y: size.height / 2 };
    this.zoomAround(zoom, about.x, about.y);
    // Its square may reach past the edge of the view now.
    if (current) this.followCurrentCell();
  }

  // The middle of the current cell's centre pixel in CSS pixels, when it
  // is in view.
  currentCellInView() {
    if (this.shown <= 0) return null;
    const c = this.step.cellCentre(this.shown - 1);
    const r = this.ratio();
    const o = this.origin();
    const x = ((c.x - this.bounds.left + 0.5) * this.zoom + o.x) / r;
    const y = ((c.y - this.bounds.top + 0.5) * this.zoom + o.y) / r;
    const size = this.cssSize();
    const inView = x >= 0 && y >= 0 && x < size.width && y < size.height;
    return inView ? { x, y } : null;
  }

  // The largest zoom at which the drawing and its end points fit, centred.
  fit() {
    const { low, high } = this.step.extent();
    // Whole cells and a cell's room around them.
    const width = high.x - low.x + 6 * halfSquare;
    const height = high.y - low.y + 6 * halfSquare;
    const view = this.viewSize();
    const fit = Math.min(view.width / width, view.height / height);
    this.zoom = this.zooms.reduce((best, zoom) => (zoom <= fit ? zoom : best), this.zooms[0]);
    this.scroll.x = Math.trunc(((low.x + high.x) / 2 - this.bounds.left) * this.zoom - view.width / 2);
    this.scroll.y = Math.trunc(((low.y + high.y) / 2 - this.bounds.top) * this.zoom - view.height / 2);
    this.clampScroll();
    this.requestPaint();
  }

  requestPaint() {
    if (!this.frame) this.frame = requestAnimationFrame(() => this.paintFrame());
  }

  paintFrame() {
    // What asks for a paint while this frame runs is painted by it.
    this.frame = -1;
    if (this.pendingPoint) {
      const { which, point } = this.pendingPoint;
      this.pendingPoint = null;
      this.onDrag(which, point);
    }
    this.paint();
    this.onPainted();
    this.frame = 0;
  }

  paint() {
    this.painted = null;
    if (!this.bounds) return;
    const view = this.viewSize();
    if (this.canvas.width !== view.width || this.canvas.height !== view.height) {
      this.canvas.width = view.width;
      this.canvas.height = view.height;
      this.clampScroll();
    }
    this.canvas.getContext('2d').clearRect(0, 0, view.width, view.height);
    const region = this.visibleRegion();
    if (region.right <= region.left || region.bottom <= region.top) return;
    // Zoomed out, the core paints the picture at the view's own resolution,
    // a pixel for each block.
    this.painted = region;
    this.putPicture(this.step.render(region.left, region.top, region.right, region.bottom, this.shown,
      this.sampleStep()));
  }

  // Puts a picture of the region last painted, a view of the core's
  // memory, on the canvas, each of its pixels on a whole number of device
  // pixels (zoomed out, one). Laid over what is there, its words left zero
  // show that through; otherwise it replaces it.
  putPicture(picture, over = false) {
    if (!this.painted) return;
    const { buffer, byteOffset, length } = picture.pixels;
    const pixels = new ImageData(new Uint8ClampedArray(buffer, byteOffset, length), picture.width, picture.height);
    const step = this.sampleStep();
    const o = this.origin();
    const scale = step > 1 ? 1 : this.zoom;
    const x = (this.painted.left - this.bounds.left) / step * scale + o.x;
    const y = (this.painted.top - this.bounds.top) / step * scale + o.y;
    const context = this.canvas.getContext('2d');
    if (scale === 1 && !over) {
      // Unscaled, straight onto the grid's canvas.
      context.putImageData(pixels, x, y);
      return;
    }
    if (this.offscreen.width !== picture.width || this.offscreen.height !== picture.height) {
      this.offscreen.width = picture.width;
      this.offscreen.height = picture.height;
    }
    this.offscreen.getContext('2d').putImageData(pixels, 0, 0);
    context.imageSmoothingEnabled = false;
    context.drawImage(this.offscreen, x, y, picture.width * scale, picture.height * scale);
  }

  listen() {
    const canvas = this.canvas;
    canvas.addEventListener('wheel', (event) => {
      if (!event.ctrlKey) {
        const r = this.ratio();
        this.scroll.x += event.deltaX * r;
        this.scroll.y += event.deltaY * r;
        this.clampScroll();
      } else {
        this.zoomBy(event.deltaY < 0 ? 1 : -1, { x: event.offsetX, y: event.offsetY });
      }
      event.preventDefault();
      this.requestPaint();
    }, { passive: false });

    canvas.addEventListener('pointerdown', (event) => {
      if (!this.bounds || (event.pointerType === 'mouse' && event.button !== 0)) return;
      canvas.focus();
      const at = this.picturePoint(event.offsetX, event.offsetY);
      const p = this.step.gridPointAt(at.x, at.y);
      const c = this.step.centre(p.x, p.y);
      const onCell = Math.abs(at.x - c.x) <= halfSquare && Math.abs(at.y - c.y) <= halfSquare;
      const line = this.step.line();
      const same = (q) => q.x === p.x && q.y === p.y;
      // The end point wins where both lie on one grid point: the start can
      // be dragged away from there after it.
      const which = onCell && same(line.end) ? 'end' : onCell && same(line.start) ? 'start' : 'pan';
      this.drag = { which, pointer: event.pointerId, from: { x: event.clientX, y: event.clientY },
        scroll: { ...this.scroll }, point: p };
      canvas.setPointerCapture(event.pointerId);
      canvas.style.cursor = which === 'pan' ? 'grabbing' : 'move';
      event.preventDefault();
    });

    canvas.addEventListener('pointermove', (event) => {
      const drag = this.drag;
      if (!drag || drag.pointer !== event.pointerId) return;
      if (drag.which === 'pan') {
        const r = this.ratio();
        this.scroll.x = drag.scroll.x - (event.clientX - drag.from.x) * r;
        this.scroll.y = drag.scroll.y - (event.clientY - drag.from.y) * r;
        this.clampScroll();
        this.requestPaint();
        return;
      }
      const at = this.picturePoint(event.offsetX, event.offsetY);
      const p = this.step.gridPointAt(at.x, at.y);
      if (p.x === drag.point.x && p.y === drag.point.y) return;
      drag.point = p;
      this.pendingPoint = { which: drag.which, point: p };
      this.requestPaint();
    });

    const end = (event) => {
      if (!this.drag || this.drag.pointer !== event.pointerId) return;
      const dragged = this.draggingPoint();
      this.drag = null;
      canvas.style.cursor = '';
      if (dragged) this.onDragEnd();
    };
    canvas.addEventListener('pointerup', end);
    canvas.addEventListener('pointercancel', end);
  }
}
