// The timeline over the cells of a drawing: position 0 (the set-up, nothing
// shown) to the cell count; first, previous run, previous cell, play or
// pause, next cell, next run, last, and the speed of playing in cells per
// second. Position k shows cells 0 to k - 1, the last of them current.

const element = (id) => document.getElementById(id);

export class Timeline {
  // onChange(position) runs whenever the position changes; words: the
  // play button's words, { play, pause }.
  constructor(onChange, words) {
    this.onChange = onChange;
    this.words = words;
    this.position = 0;
    this.cellCount = 0;
    this.runStarts = [];
    this.timer = 0;
    this.slider = element('position');
    this.speed = element('speed');
    this.play = element('play');
    for (const button of element('timeline').querySelectorAll('button[data-step]')) {
      button.addEventListener('click', () => this[button.dataset.step]());
    }
    this.slider.addEventListener('input', () => this.setPosition(Number(this.slider.value)));
    this.speed.addEventListener('change', () => {
      if (this.timer) this.startTimer();
    });
  }

  // A new drawing of cellCount cells whose runs begin at runStarts (cell
  // indices, rising), shown at position; the caller shows it.
  setCells(cellCount, runStarts, position) {
    this.cellCount = cellCount;
    this.runStarts = runStarts;
    this.slider.max = String(cellCount);
    this.position = Math.min(Math.max(position, 0), cellCount);
    this.slider.value = String(this.position);
  }

  setPosition(position) {
    const clamped = Math.min(Math.max(position, 0), this.cellCount);
    if (clamped === this.position) return;
    this.position = clamped;
    this.slider.value = String(clamped);
    this.onChange(clamped);
  }

  first() { this.setPosition(0); }
  last() { this.setPosition(this.cellCount); }
  next() { this.setPosition(this.position + 1); }
  previous() { this.setPosition(this.position - 1); }

  // To the first cell of the next run: the first cell of a run at index s
  // is the current cell at position s + 1.
  nextRun() {
    const start = this.runStarts.find((s) => s + 1 > this.position);
    this.setPosition(start === undefined ? this.cellCount : start + 1);
  }

  // Back to the first cell of the current run, or of the run before when
  // already there.
  previousRun() {
    const start = this.runStarts.findLast((s) => s + 1 < this.position);
    this.setPosition(start === undefined ? 0 : start + 1);
  }

  speedValue() {
    const speed = Math.round(Number(this.speed.value));
    return Number.isFinite(speed) ? Math.min(Math.max(speed, 1), 60) : 8;
  }

  startTimer() {
    clearInterval(this.timer);
    this.timer = setInterval(() => {
      if (this.position >= this.cellCount) {
        this.togglePlay();
      } else {
        this.next();
      }
    }, 1000 / this.speedValue());
  }

  togglePlay() {
    if (this.timer) {
      clearInterval(this.timer);
      this.timer = 0;
    } else {
      if (this.position >= this.cellCount) this.setPosition(0);
      this.startTimer();
    }
    this.play.setAttribute('aria-pressed', String(Boolean(this.timer)));
    this.play.textContent = this.timer ? this.words.pause : this.words.play;
  }

  playing() {
    return Boolean(this.timer);
  }
}
