// The decimal separator of the browser's first language, as its number
// format writes one and a half; the full stop when it writes none.
export function decimalSeparator(languages) {
  try {
    const parts = new Intl.NumberFormat(languages).formatToParts(1.5);
    const decimal = parts.find((part) => part.type === 'decimal');
    if (decimal && decimal.value) return String.fromCodePoint(decimal.value.codePointAt(0));
  } catch (error) {
    if (!(error instanceof RangeError)) throw error;
  }
  return '.';
}
