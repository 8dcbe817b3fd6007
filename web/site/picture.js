// Shows the core's picture on the canvas, each picture pixel a square of
// whole device pixels (the most that keep to the page's CSS size), so that
// the 1-pixel lines and the digits stay crisp on any screen.

let shown = null;

export function devicePixelsPerPixel() {
  return Math.max(1, Math.floor(window.devicePixelRatio || 1));
}

function paint(canvas) {
  const scale = devicePixelsPerPixel();
  const { width, height } = shown;
  canvas.width = width * scale;
  canvas.height = height * scale;
  canvas.style.width = `${(width * scale) / window.devicePixelRatio}px`;
  canvas.style.height = `${(height * scale) / window.devicePixelRatio}px`;
  const context = canvas.getContext('2d');
  if (scale === 1) {
    context.putImageData(shown, 0, 0);
    return;
  }
  const picture = document.createElement('canvas');
  picture.width = width;
  picture.height = height;
  picture.getContext('2d').putImageData(shown, 0, 0);
  context.imageSmoothingEnabled = false;
  context.drawImage(picture, 0, 0, width * scale, height * scale);
}

// picture: width, height and the pixels as R, G, B, 0xFF bytes, which are
// copied at once (they are a view of the core's memory).
export function showPicture(canvas, picture) {
  shown = new ImageData(new Uint8ClampedArray(picture.pixels), picture.width, picture.height);
  paint(canvas);
}

// Paints the picture again whenever the screen's density changes (a zoom,
// or the window moved to another screen).
export function followDensity(canvas) {
  const watch = () => {
    window.matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener(
      'change',
      () => {
        if (shown) paint(canvas);
        watch();
      },
      { once: true },
    );
  };
  watch();
}
