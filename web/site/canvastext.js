// The core's text output, measured and drawn by the browser's canvas with
// its own fonts. The core calls textWidth and drawText while it paints, so
// every text lands in the picture in painting order.

// Faces the picture names, and the metric-compatible faces the desktop
// serves them with where they are missing.
const standIns = new Map([['Times New Roman', 'Liberation Serif']]);

const scratch = document.createElement('canvas');
const context = scratch.getContext('2d', { willReadFrequently: true });

function cssFont(face, em) {
  const faces = [face, standIns.get(face)].filter(Boolean).map((name) => `"${name}"`);
  return `${em}px ${[...faces, 'serif'].join(', ')}`;
}

// A colour held as 0x00BBGGRR.
function cssColour(colour) {
  return `rgb(${colour & 0xff}, ${(colour >> 8) & 0xff}, ${(colour >> 16) & 0xff})`;
}

function measure(text, face, em) {
  context.font = cssFont(face, em);
  return context.measureText(text);
}

export function textWidth(text, face, em) {
  return Math.round(measure(text, face, em).width);
}

// The ascent and the height of the box a text of the face is drawn on.
function boxOf(metrics) {
  const ascent = Math.ceil(metrics.fontBoundingBoxAscent);
  return [ascent, ascent + Math.ceil(metrics.fontBoundingBoxDescent)];
}

export function fontBox(face, em) {
  return boxOf(measure('0', face, em));
}

// A text as the browser draws it, box and glyphs, with a margin of em
// pixels around its box: RGBA pixels of w x h, kept for the next time the
// same text is drawn in the same font and colours (every grid label, every
// cell number again). The picture holds a few hundred texts at the most,
// so a full store is dropped rather than sorted out.
const drawings = new Map();
const keptDrawings = 4096;

function drawing(text, face, em, colour, box) {
  const key = `${face}\n${em}\n${colour}\n${box}\n${text}`;
  let drawn = drawings.get(key);
  if (drawn) return drawn;
  const metrics = measure(text, face, em);
  const boxWidth = Math.round(metrics.width);
  const [ascent, boxHeight] = boxOf(metrics);
  // Room for glyphs that reach out of their box.
  const margin = em;
  const w = boxWidth + 2 * margin;
  const h = boxHeight + 2 * margin;
  if (scratch.width < w || scratch.height < h) {
    scratch.width = Math.max(scratch.width, w);
    scratch.height = Math.max(scratch.height, h);
  }
  context.clearRect(0, 0, w, h);
  context.fillStyle = cssColour(box);
  context.fillRect(margin, margin, boxWidth, boxHeight);
  context.font = cssFont(face, em);
  context.textBaseline = 'alphabetic';
  context.fillStyle = cssColour(colour);
  context.fillText(text, margin, margin + ascent);
  drawn = { margin, w, h, pixels: context.getImageData(0, 0, w, h).data };
  if (drawings.size >= keptDrawings) drawings.clear();
  drawings.set(key, drawn);
  return drawn;
}

// Draws text with the top-left corner of its box at (x, y) of a picture of
// width x height pixels held as R, G, B, 0xFF bytes: the box in colour box
// over the text's advance and the face's height, the glyphs in colour on
// top, clipped to the picture.
export function drawText(pixels, width, height, x, y, text, face, em, colour, box) {
  // Text whose box and margin cannot reach the picture is not drawn: no
  // face is more than twice its em wide a character.
  const reach = 2 * em * (text.length + 1);
  if (x + reach <= 0 || y + reach <= 0 || x - reach >= width || y - reach >= height) return;
  const { margin, w, h, pixels: drawn } = drawing(text, face, em, colour, box);
  const left = x - margin;
  const top = y - margin;
  for (let row = Math.max(0, -top); row < h && top + row < height; ++row) {
    for (let column = Math.max(0, -left); column < w && left + column < width; ++column) {
      const from = (row * w + column) * 4;
      const alpha = drawn[from + 3];
      if (alpha === 0) continue;
      const to = ((top + row) * width + left + column) * 4;
      for (let channel = 0; channel < 3; ++channel) {
        // The clamped array rounds to the nearest byte.
        pixels[to + channel] =
          (drawn[from + channel] * alpha + pixels[to + channel] * (255 - alpha)) / 255;
      }
    }
  }
}
