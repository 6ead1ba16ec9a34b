'use strict';
// The page around the core: the control window's controls, its menu and function keys, the
// tick timer, the bounce sound, the help page, the error box and the page's language. The
// core (core.js, built from the C++ with WebHost.cpp) runs every rule; it reaches this file
// as Module.page, the page's side of RunHost.
/* global VimbrelCore, VimbrelScene, VimbrelTranslations */
(() => {
  const $ = (id) => document.getElementById(id);
  const designScale = 0.8; // 120 ppi design pixels in CSS pixels
  const design = (px) => Math.round(px * designScale);
  // The view keeps the picture of its designed outer size (1002 x 613) from its client
  // area's lower-left corner, whatever its size.
  const viewport = [design(1002), design(613)];

  // The language: the first of the browser's languages that is English or one we have a
  // translation for, as on the desktop; English where none is.
  const translations = typeof VimbrelTranslations === 'object' ? VimbrelTranslations : {};
  const language = (() => {
    for (const wanted of navigator.languages ?? [navigator.language]) {
      const parts = String(wanted).split(/[-_]/);
      const l = parts[0].toLowerCase();
      if (l === 'en') break;
      // The region's own (pt_BR for pt-BR), the language's, another region's (pt_BR for pt).
      const regional = parts.length > 1 ? `${l}_${parts.at(-1).toUpperCase()}` : null;
      if (regional && Object.hasOwn(translations, regional)) return regional;
      if (Object.hasOwn(translations, l)) return l;
      const any = Object.keys(translations).find((t) => t.startsWith(`${l}_`));
      if (any) return any;
    }
    return 'en';
  })();
  const texts = translations[language] ?? {};
  /// `text` of the program's window `scope` (as the desktop names it) in the page's language;
  /// `which` tells apart two uses of one English text, as the desktop's disambiguation does.
  const keyOf = (text, which) => (which ? `${text}\u0004${which}` : text);
  const tr = (scope, text, which) => texts[scope]?.[keyOf(text, which)] ?? text;
  const tr1 = (text, which) => tr('vimbrel::ControlWindow', text, which);

  // Finger-sized targets, the picture unchanged: each radio button's label reaches halfway to
  // its neighbours', and the first and last on outwards to the usual least of 24 CSS px.
  // Measured before the page is zoomed to fit, in its own CSS px.
  for (const group of document.querySelectorAll('.radiogroup .items')) {
    const labels = [...group.children];
    const box = labels.map((l) => { const r = l.getBoundingClientRect(); return [r.top, r.bottom]; });
    labels.forEach((label, i) => {
      let up = i ? (box[i][0] - box[i - 1][1]) / 2 : 0;
      let down = i < labels.length - 1 ? (box[i + 1][0] - box[i][1]) / 2 : 0;
      const short = Math.max(0, 24 - (box[i][1] - box[i][0]) - up - down);
      if (i === 0) up += short;
      else if (i === labels.length - 1) down += short;
      Object.assign(label.style, { paddingTop: `${up}px`, marginTop: `${-up}px`,
        paddingBottom: `${down}px`, marginBottom: `${-down}px` });
    });
  }

  // The page as one picture of its designed size (the body's least size in the style), as
  // large as the window holds it: every control on screen, no scroll bar.
  const fitWindow = () => {
    const body = getComputedStyle(document.body);
    const k = Math.min(innerWidth / parseFloat(body.minWidth), innerHeight / parseFloat(body.minHeight));
    document.body.style.setProperty('--k', String(Math.floor(k * 1000) / 1000));
  };
  addEventListener('resize', fitWindow);
  fitWindow();

  const unitCaptions = [
    // [Label7, Label10, Label11] for feet, then metres
    ['Feet', 'Feet', 'Feet per second'],
    ['Meters', 'Meters', 'Meters per second'],
  ];

  /// An editable list: `onChange` runs for a user's pick and every user's edit, never for
  /// the program's; an edit leaves no item selected; text the program writes while the
  /// user is typing waits until the user leaves the box or presses Enter.
  class EditCombo {
    constructor(box, label, items, onChange) {
      this.items = items;
      this.itemIndex = -1; // the selected item; -1 once the user has edited the text
      this.current = -1; // where the arrow keys move from
      this.typing = false;
      this.pending = null;
      this.onChange = onChange;
      const id = box.id;
      box.removeAttribute('id');
      this.input = document.createElement('input');
      Object.assign(this.input, { id, type: 'text', spellcheck: false, autocomplete: 'off' });
      this.input.setAttribute('role', 'combobox');
      this.input.setAttribute('aria-autocomplete', 'none');
      this.input.setAttribute('aria-expanded', 'false');
      this.input.setAttribute('aria-controls', id + 'List');
      this.drop = document.createElement('button');
      Object.assign(this.drop, { type: 'button', tabIndex: -1, className: 'drop', textContent: '\u25BC' });
      this.drop.setAttribute('aria-label', label + ' list');
      this.list = document.createElement('ul');
      Object.assign(this.list, { id: id + 'List', hidden: true, tabIndex: -1 });
      this.list.setAttribute('role', 'listbox');
      this.list.setAttribute('aria-label', label);
      items.forEach((text, i) => {
        const li = document.createElement('li');
        Object.assign(li, { id: `${id}Item${i}`, textContent: text });
        li.setAttribute('role', 'option');
        li.addEventListener('mousedown', (e) => { e.preventDefault(); this.pick(i); this.close(); });
        this.list.append(li);
      });
      box.append(this.input, this.drop, this.list);

      this.input.addEventListener('input', () => {
        this.itemIndex = -1;
        this.typing = true;
        this.onChange();
      });
      this.input.addEventListener('blur', () => this.finishTyping());
      this.input.addEventListener('keydown', (e) => this.key(e));
      // A finger's tap opens the list without the focus in the text box, which would bring up
      // a tablet's on-screen keyboard.
      let byFinger = false;
      this.drop.addEventListener('pointerdown', (e) => { byFinger = e.pointerType !== 'mouse'; });
      this.drop.addEventListener('mousedown', (e) => {
        e.preventDefault();
        if (this.list.hidden) this.open(); else this.close();
        if (!byFinger) this.input.focus();
      });
      document.addEventListener('mousedown', (e) => { if (!box.contains(e.target)) this.close(); });
    }
    get text() { return this.input.value; }
    /// The program's selection: its text fills the box, no change event.
    selectItem(i) {
      this.typing = false;
      this.pending = null;
      this.itemIndex = this.current = i;
      this.input.value = this.items[i];
    }
    /// The program's write of the text; no change event.
    setText(text) {
      if (this.typing && document.activeElement === this.input) this.pending = text;
      else this.input.value = text;
    }
    /// A user's pick.
    pick(i) {
      if (i < 0 || i >= this.items.length) return;
      this.typing = false;
      this.pending = null;
      this.itemIndex = this.current = i;
      this.input.value = this.items[i];
      this.highlight(i);
      this.onChange();
    }
    finishTyping() {
      this.typing = false;
      if (this.pending !== null) {
        this.input.value = this.pending;
        this.pending = null;
      }
    }
    open() {
      // Below the box, or above it where the window has more room there, as a desktop's
      // list opens; never past the window's edge (room in the page's own CSS px).
      const box = this.input.getBoundingClientRect();
      const zoom = box.height / this.input.offsetHeight;
      const below = (innerHeight - box.bottom) / zoom, above = box.top / zoom;
      this.list.style.maxHeight = '';
      this.list.hidden = false;
      const up = this.list.offsetHeight > below && above > below;
      this.list.classList.toggle('up', up);
      this.list.style.maxHeight = `${Math.floor(Math.min(this.list.offsetHeight, up ? above : below))}px`;
      this.input.setAttribute('aria-expanded', 'true');
      this.highlight(this.current);
    }
    close() {
      if (this.list.hidden) return;
      this.list.hidden = true;
      this.input.setAttribute('aria-expanded', 'false');
      this.input.removeAttribute('aria-activedescendant');
    }
    highlight(i) {
      for (const [k, li] of [...this.list.children].entries())
        li.setAttribute('aria-selected', String(k === i));
      const li = this.list.children[i];
      if (li && !this.list.hidden) {
        this.input.setAttribute('aria-activedescendant', li.id);
        li.scrollIntoView({ block: 'nearest' });
      }
    }
    key(e) {
      if (e.key === 'Enter') {
        this.close();
        this.finishTyping();
      } else if (e.key === 'Escape') {
        this.close();
      } else if (e.altKey && (e.key === 'ArrowDown' || e.key === 'ArrowUp')) {
        if (this.list.hidden) this.open(); else this.close();
      } else if (e.key === 'ArrowDown' || e.key === 'ArrowUp') {
        const next = Math.max(0, Math.min(this.items.length - 1,
          this.current + (e.key === 'ArrowDown' ? 1 : -1)));
        if (next !== this.current || this.itemIndex < 0) this.pick(next);
      } else if (e.key === 'PageDown' || e.key === 'PageUp') {
        this.pick(Math.max(0, Math.min(this.items.length - 1,
          this.current + (e.key === 'PageDown' ? 10 : -10))));
      } else {
        return;
      }
      e.preventDefault();
    }
  }

  const probe = window.vimbrelProbe === true;

  function start(core) {
    const text = (p) => core.UTF8ToString(p);
    const itemsOf = (count, item) => Array.from({ length: count() }, (_, i) => text(item(i)));
    const floats = (p, n) => Array.from(core.HEAPF32.subarray(p >> 2, (p >> 2) + n));

    // ---- the windows ----------------------------------------------------------------------
    let z = 1;
    const raise = (w) => { w.style.zIndex = String(++z); };
    for (const w of document.querySelectorAll('.window'))
      w.addEventListener('mousedown', () => raise(w), true);
    const view = $('FForm'), form1 = $('Form1'), form2 = $('Form2');
    raise(view);
    raise(form1);

    const palette = floats(core._vimbrel_palette(), 12);
    const fieldValues = floats(core._vimbrel_groundFields(), 7 * core._vimbrel_groundFieldCount());
    const tables = {
      palette: [0, 1, 2, 3].map((i) => palette.slice(3 * i, 3 * i + 3)),
      fields: [0, 1].map((i) => ({ colour: fieldValues.slice(7 * i, 7 * i + 3),
        rect: fieldValues.slice(7 * i + 3, 7 * i + 7) })),
      lists: [2, 3].map((list) => floats(core._vimbrel_segments(list), 6 * core._vimbrel_segmentCount(list))),
    };
    let scene = null;
    try {
      scene = VimbrelScene.create($('View'), viewport, tables);
    } catch (e) {
      scene = null;
    }
    // The view is drawn once per display frame: the latest of the ticks' frames since, at
    // the canvas's latest size. The canvas takes a new size there too, just before it is
    // drawn again, since a new size clears it.
    let frames = 0, lastFrame = null, drawRequest = 0, newSize = null;
    const requestDraw = () => {
      if (!scene || view.hidden || drawRequest) return;
      drawRequest = requestAnimationFrame(() => {
        drawRequest = 0;
        if (view.hidden) return;
        if (newSize) scene.resize(...newSize);
        newSize = null;
        if (!lastFrame) return;
        scene.frame(lastFrame);
        ++frames;
      });
    };
    if (scene) {
      // One pixel of the canvas to each of the screen's, through a zoom, a move to another
      // screen and a new fit: the browser's own count where it has one, unless it strays
      // from the ratio by more than its rounding (Chromium's emulated screens keep the real
      // ratio there). The ratio's own event for browsers that observe no device pixels.
      const canvas = $('View');
      const follow = (entries) => {
        const shown = canvas.getBoundingClientRect(), ratio = devicePixelRatio;
        let w = Math.round(shown.width * ratio), h = Math.round(shown.height * ratio);
        const box = entries?.[0]?.devicePixelContentBoxSize?.[0];
        if (box && Math.abs(box.inlineSize - w) <= 1 && Math.abs(box.blockSize - h) <= 1)
          [w, h] = [box.inlineSize, box.blockSize];
        const changed = w !== canvas.width || h !== canvas.height;
        newSize = changed ? [w, h] : null;
        if (changed) requestDraw();
      };
      const observer = new ResizeObserver(follow);
      try {
        observer.observe(canvas, { box: 'device-pixel-content-box' });
      } catch (e) {
        observer.observe(canvas);
      }
      const onRatio = () => {
        matchMedia(`(resolution: ${devicePixelRatio}dppx)`).addEventListener('change', () => {
          follow();
          onRatio();
        }, { once: true });
      };
      onRatio();
    }

    // ---- the error box: modal, one box for each message at a time -------------------------
    const errorBox = $('ErrorBox');
    const shownMessages = []; // queued or open
    let boxReturn = null;
    const nextBox = () => {
      if (errorBox.open || !shownMessages.length) return;
      $('ErrorText').textContent = shownMessages[0] + '.';
      boxReturn = document.activeElement;
      errorBox.showModal();
      $('ErrorOk').focus();
    };
    errorBox.addEventListener('close', () => {
      shownMessages.shift();
      if (boxReturn && boxReturn.focus) boxReturn.focus();
      nextBox();
    });
    const showError = (english) => {
      const message = tr('vimbrel::Run', tr('vimbrel::ErrorBox', english));
      if (shownMessages.includes(message)) return;
      shownMessages.push(message);
      setTimeout(nextBox, 0); // after the handler that failed has ended
    };
    if (!scene) showError('This browser cannot draw the Graphics view: it has no WebGL');

    // ---- the tick timer: fixed steps at its interval, made up when late ------------------
    // As created it is enabled at 1000 ms; start-up disables it before it first fires. A
    // browser's timer fires late on a busy machine: the ticks due since are run at once (a
    // tick is a step, not a time, so the run is the same), 100 a second at 10 ms. A longer
    // stall, or a background tab (where the browser would slow it to one tick a second),
    // holds the run instead, and it goes on from where it was.
    const catchUpLimit = 250; // [ms] the most a late tick makes up
    // `due`: when the tick under way was due [ms, performance.now()], 0 outside a timer's tick.
    const timer = { enabled: true, interval: 1000, id: 0, ticks: 0, since: 0, count: 0, last: 0,
      due: 0 };
    let started = false, ended = false;
    const schedule = () => {
      clearInterval(timer.id);
      timer.id = 0;
      if (!started || ended || !timer.enabled || document.hidden) return;
      timer.since = performance.now();
      timer.count = 0;
      const id = setInterval(() => {
        const now = performance.now();
        let due = Math.floor((now - timer.since) / timer.interval) - timer.count;
        if (due * timer.interval > catchUpLimit) {
          timer.since += (due - 1) * timer.interval; // held: that time is not made up
          due = 1;
        }
        // A tick may end the run or change the interval, which replaces this timer.
        for (; due > 0 && timer.id === id; --due) {
          ++timer.ticks;
          ++timer.count;
          timer.last = now;
          timer.due = timer.since + timer.count * timer.interval;
          core._vimbrel_tick();
        }
        timer.due = 0;
      }, timer.interval);
      timer.id = id;
    };
    document.addEventListener('visibilitychange', schedule);

    // ---- the sound: our bounce.wav, decoded once, played through Web Audio ----------------
    // A browser keeps a page silent until the user's first gesture there: the sound starts
    // at the first click, tap or key (ticking Sound, Go or F5 among them). Its device may
    // take a while to start; a bounce meanwhile is kept and played once it runs, each as
    // far after the first as it came, and the rest of the run's bounces as far after those,
    // so that one that comes once it runs cannot sound over the kept ones.
    // `lag`: the run's context time less its ticks' [s], once its kept bounces have played.
    const sound = { context: null, buffer: null, sources: new Map(), until: 0, waiting: [], lag: null,
      error: null, plays: probe ? [] : null };
    const wavBytes = () => {
      const el = $('BounceWav');
      if (el.dataset.src) return fetch(el.dataset.src).then((r) => r.arrayBuffer());
      const hex = el.textContent.trim();
      const bytes = new Uint8Array(hex.length / 2);
      for (let i = 0; i < bytes.length; ++i) bytes[i] = parseInt(hex.slice(2 * i, 2 * i + 2), 16);
      return Promise.resolve(bytes.buffer);
    };
    /// The sound of a bounce at `at` [ms, performance.now(), when its tick was due, so a
    /// made-up tick counts at its own time], started at `when` [s of the context's time],
    /// unless a play was still under way at the bounce, which goes on, as on the desktop.
    /// True where it started.
    const startSound = (at, when) => {
      if (at < sound.until) return false;
      sound.until = at + 1000 * sound.buffer.duration;
      const source = sound.context.createBufferSource();
      source.buffer = sound.buffer;
      source.connect(sound.context.destination);
      source.onended = () => sound.sources.delete(source);
      sound.sources.set(source, { at, when });
      source.start(when);
      return true;
    };
    const playWaiting = () => {
      if (!sound.context || sound.context.state !== 'running' || !sound.waiting.length) return;
      const first = sound.waiting[0].at, now = sound.context.currentTime;
      sound.lag = now - first / 1000;
      for (const w of sound.waiting.splice(0))
        w.play.started = startSound(w.at, now + (w.at - first) / 1000);
    };
    const wakeSound = () => {
      if (sound.context && sound.context.state === 'suspended')
        sound.context.resume().then(playWaiting, () => {});
    };
    // The events that give the page a user's activation: a mouse's press, a finger's lift.
    for (const type of ['pointerdown', 'pointerup', 'touchend', 'keydown'])
      window.addEventListener(type, wakeSound, { capture: true, passive: true });
    wavBytes().then((bytes) => {
      // At the sound's own rate the samples stay as the file has them; the browser converts
      // to its output's rate.
      const rate = new DataView(bytes).getUint32(24, true);
      sound.context = new AudioContext({ sampleRate: rate });
      sound.context.addEventListener('statechange', playWaiting);
      return sound.context.decodeAudioData(bytes);
    }).then((b) => { sound.buffer = b; }, (e) => {
      sound.error = sound.context ? `bounce.wav cannot be played: ${e.message || e}`
        : 'No sound output: this browser offers no Web Audio';
    });

    // ---- the page's side of RunHost --------------------------------------------------------
    const cameraItems = [...document.querySelectorAll('input[name=RadioGroup1]')];
    const unitItems = [...document.querySelectorAll('input[name=RadioGroup2]')];
    const checked = (items) => items.findIndex((r) => r.checked);
    const soundBox = $('SoundCheckBox').querySelector('input');
    const slider = $('TrackBar1');
    const edit1 = $('Edit1'), edit2 = $('Edit2');
    const announce = (message) => { $('Announcer').textContent = message; };
    const readoutWords = () => `${$('Label8').textContent} ${edit1.value.trim()} ${$('Label10').textContent}, ` +
      `${$('Label9').textContent.toLowerCase()} ${edit2.value.trim()} ${$('Label11').textContent}.`;
    let comboBox1, comboBox2;
    /// A readout keeps its designed field, as the desktop's does: a text longer than the
    /// field (a huge height) shows its end, the units' digits and decimals, as there.
    const showReadout = (edit, t) => {
      edit.value = t;
      edit.scrollLeft = edit.scrollWidth;
    };

    core.page = {
      timerEnabled: () => timer.enabled,
      setTimerEnabled(on) {
        on = !!on;
        if (on === timer.enabled) return;
        timer.enabled = on;
        schedule();
      },
      timerInterval: () => timer.interval,
      setTimerInterval(ms) {
        timer.interval = ms;
        if (timer.id) schedule();
      },
      setGoCaptions(button, menuItem) {
        const wasRunning = $('Button1').textContent === tr1('Stop');
        $('Button1').textContent = tr1(button);
        $('Go').textContent = tr1(menuItem);
        if (!started) return;
        // The readouts of the tick that ended the run come after the captions.
        if (button === 'Stop') announce(tr1('Running.'));
        else if (wasRunning) setTimeout(() => announce(`${tr1('Stopped.')} ${readoutWords()}`), 0);
      },
      cameraIndex: () => checked(cameraItems),
      soundChecked: () => soundBox.checked,
      gravityIndex: () => comboBox1.itemIndex,
      gravityText: () => comboBox1.text,
      heightIndex: () => comboBox2.itemIndex,
      heightItemText: (i) => comboBox2.items[i],
      heightText: () => comboBox2.text,
      bouncePosition: () => Number(slider.value),
      setGravityText: (t) => comboBox1.setText(t),
      setHeightText: (t) => comboBox2.setText(t),
      selectCameraItem(item) {
        if (cameraItems[item].checked) return;
        cameraItems[item].checked = true;
        core._vimbrel_cameraClick(item); // the program's selection raises the group's click
      },
      setBouncePosition(p) { slider.value = String(p); slider.setAttribute('aria-valuetext', String(p)); },
      selectGravityItem: (i) => comboBox1.selectItem(i),
      selectHeightItem: (i) => comboBox2.selectItem(i),
      setSoundChecked(on) { soundBox.checked = !!on; },
      setHeightReadout(t) { showReadout(edit1, t); },
      setVelocityReadout(t) { showReadout(edit2, t); },
      openSound(fileName) {
        if (fileName !== 'bounce.wav') return `${fileName} cannot be opened`;
        if (sound.error) return sound.error;
        sound.lag = null;
        wakeSound(); // Go or F5, a user's action
        return null;
      },
      playSound() {
        if (sound.error) return sound.error;
        const play = { tick: timer.ticks, ofRun: timer.count, started: false };
        if (sound.plays) sound.plays.push(play);
        if (!sound.buffer) return null;
        const at = timer.due || performance.now();
        if (sound.context.state === 'running') {
          playWaiting();
          const now = sound.context.currentTime;
          play.started = startSound(at, sound.lag === null ? now : Math.max(now, at / 1000 + sound.lag));
        } else {
          sound.waiting.push({ at, play });
          wakeSound();
        }
        return null;
      },
      // Ends the play under way, as the desktop clears its queue: each sound stops as long
      // after its start as its bounce came before this tick, in the ticks' own time, so one
      // that started late, or a made-up tick's, sounds as long as it would have.
      closeSound() {
        sound.until = 0;
        sound.lag = null;
        if (!sound.context) return;
        const due = timer.due || performance.now(), now = sound.context.currentTime;
        for (const [source, { at, when }] of sound.sources)
          source.stop(Math.max(now, when + (due - at) / 1000));
      },
      remoteFrame(frame) {
        lastFrame = Array.from(frame);
        requestDraw();
      },
      errorBox: showError,
    };

    // ---- the page's language -----------------------------------------------------------------
    // Each window's texts in the language chosen, from the desktop's translations; then the
    // room the longer ones need, as the desktop makes it: where a text runs into what stands
    // to its right on the same line, that and everything right of it move over by the
    // overlap and the design's gap between a label and its box (8 design pixels), and the
    // window grows by as much. English is left exactly as designed.
    const speak = () => {
      document.documentElement.lang = language.replace('_', '-');
      if (language === 'en') return;
      const windows = { FForm: 'vimbrel::ViewWindow', Form1: 'vimbrel::ControlWindow', Form2: 'vimbrel::HelpWindow' };
      for (const [id, scope] of Object.entries(windows)) {
        const table = texts[scope] ?? {};
        const bare = new Map(Object.entries(table).map(([k, v]) => [k.trim(), v.trim()]));
        const version = /\d+\.\d+\.\d+/;
        const walker = document.createTreeWalker($(id), NodeFilter.SHOW_TEXT);
        for (let n = walker.nextNode(); n; n = walker.nextNode()) {
          const numbered = version.exec(n.data); // the About text names the version as %1
          const key = keyOf(n.data, n.parentElement.dataset.which);
          if (Object.hasOwn(table, key)) n.data = table[key];
          else if (numbered && Object.hasOwn(table, n.data.replace(version, '%1')))
            n.data = table[n.data.replace(version, '%1')].replace('%1', numbered[0]);
        }
        for (const e of [$(id), ...$(id).querySelectorAll('[aria-label]')]) {
          const name = e.getAttribute('aria-label');
          if (bare.has(name)) e.setAttribute('aria-label', bare.get(name));
        }
      }
    };
    const makeRoom = (parent) => {
      const gap = design(8);
      const controls = [...parent.children].filter((c) => c.classList.contains('d'));
      // Each control's box in the parent's CSS px, to the fraction the browser lays it out
      // (offsetLeft and offsetWidth are rounded, and a text a fraction of a pixel into its box
      // would stay there); right and bottom are past the box.
      const outer = parent.getBoundingClientRect();
      const zoom = outer.width / parent.offsetWidth || 1;
      const box = (c) => {
        const r = c.getBoundingClientRect();
        const left = (r.left - outer.left) / zoom - parent.clientLeft;
        const top = (r.top - outer.top) / zoom - parent.clientTop;
        return { left, top, right: left + r.width / zoom, bottom: top + r.height / zoom };
      };
      let moved = 0;
      for (;;) {
        let pushed = null, by = 0, pusherLeft = 0;
        for (const a of controls)
          for (const b of controls) {
            const ra = box(a), rb = box(b);
            const sameLine = ra.top < rb.bottom && rb.top < ra.bottom;
            if (rb.left <= ra.left || !sameLine || ra.right <= rb.left) continue;
            if (!pushed || rb.left < box(pushed).left) {
              pushed = b;
              by = ra.right + gap - rb.left;
              pusherLeft = ra.left;
            } else if (b === pushed) {
              by = Math.max(by, ra.right + gap - rb.left);
              pusherLeft = Math.max(pusherLeft, ra.left);
            }
          }
        if (!pushed) // the rightmost may still run past the parent's inner edge
          return Math.ceil(Math.max(moved, ...controls.map((c) => box(c).right - parent.clientWidth)));
        // What starts in the pushed column moves, and with it what starts right of the text and
        // stands over or under something that moves (the slider and its end labels): nothing is
        // torn apart.
        const from = box(pushed).left;
        const moving = new Set(controls.filter((c) => box(c).left >= from));
        for (let grew = true; grew;) {
          grew = false;
          for (const c of controls) {
            const rc = box(c);
            if (rc.left <= pusherLeft || moving.has(c)) continue;
            if ([...moving].some((m) => rc.left < box(m).right && box(m).left < rc.right)) {
              moving.add(c);
              grew = true;
            }
          }
        }
        for (const c of moving) c.style.left = `${box(c).left + by}px`;
        moved += by;
      }
    };
    /// Widens a window and its panel by `grown` [CSS px].
    const widen = (w, panels, grown) => {
      if (grown <= 0) return;
      const scale = parseFloat(getComputedStyle(w).getPropertyValue('--s')) || designScale;
      w.style.setProperty('--w', String(parseFloat(w.style.getPropertyValue('--w')) + grown / scale));
      for (const p of panels) p.style.width = `${p.offsetWidth + grown}px`;
    };
    const fitTexts = () => {
      if (language === 'en') return;
      // Each unit label has room for the longest of its captions, so the units switch finds it.
      ['Label7', 'Label10', 'Label11'].forEach((id, i) => {
        const l = $(id), shown = l.textContent;
        let width = 0;
        for (const captions of unitCaptions) {
          l.textContent = tr1(captions[i]);
          width = Math.max(width, l.offsetWidth);
        }
        l.textContent = shown;
        l.style.minWidth = `${width}px`;
      });
      widen(form1, [$('Panel1')], makeRoom($('Panel1')));
      // The help page is laid out while hidden from view.
      const wasHidden = form2.hidden;
      form2.style.visibility = 'hidden';
      form2.hidden = false;
      const about = $('About'), aboutText = about.querySelector('p');
      const aboutOver = aboutText.offsetWidth + 2 * aboutText.offsetLeft - about.clientWidth;
      // Lines that a longer topic pushes right widen the page only as far as their text then
      // comes within the headings' margin (24 design pixels) of its edge, as on the desktop.
      const lines = [...$('Panel2').children].filter((c) => c.classList.contains('d'));
      const textRight = (c) => {
        const text = document.createRange();
        text.selectNodeContents(c);
        return c.offsetLeft + text.getBoundingClientRect().width;
      };
      makeRoom($('Panel2'));
      const linesOver = Math.ceil(Math.max(...lines.map(textRight)) + design(24) - $('Panel2').clientWidth);
      widen(form2, [$('Panel2'), about], Math.max(linesOver, aboutOver));
      form2.hidden = wasHidden;
      form2.style.visibility = '';
    };
    speak();

    // ---- the controls' events --------------------------------------------------------------
    comboBox1 = new EditCombo($('ComboBox1'), tr1('Gravity'),
      itemsOf(core._vimbrel_gravityItemCount, core._vimbrel_gravityItem).map(tr1),
      () => core._vimbrel_restart());
    comboBox2 = new EditCombo($('ComboBox2'), tr1('Height', 'the height box'),
      itemsOf(core._vimbrel_heightItemCount, core._vimbrel_heightItem), () => core._vimbrel_restart());

    const goClick = () => core._vimbrel_go();
    $('Button1').addEventListener('click', goClick);
    for (const r of cameraItems)
      r.addEventListener('change', () => { if (r.checked) core._vimbrel_cameraClick(Number(r.value)); });
    const unClick = () => {
      const item = checked(unitItems);
      core._vimbrel_setUnit(item);
      const captions = unitCaptions[item === 0 ? 0 : 1];
      ['Label7', 'Label10', 'Label11'].forEach((id, i) => { $(id).textContent = tr1(captions[i]); });
    };
    for (const r of unitItems) r.addEventListener('change', () => { if (r.checked) unClick(); });
    fitTexts();
    slider.addEventListener('input', () => slider.setAttribute('aria-valuetext', slider.value));

    // The menu's camera items: the selection (a change clicks the group: one tick), then the
    // group's click (another).
    const chooseCamera = (item) => {
      core.page.selectCameraItem(item);
      core._vimbrel_cameraClick(checked(cameraItems));
    };
    let helpOpener = null;
    const help = () => {
      if (!form2.hidden) return; // left as it is, covered or not
      helpOpener = document.activeElement;
      form2.hidden = false;
      raise(form2);
      $('HideHelp').focus();
    };
    // The focus goes back where F1 or the menu found it; else to Go, never to the page's body.
    const hideHelp = () => {
      form2.hidden = true;
      const back = helpOpener && helpOpener !== document.body && helpOpener.isConnected ? helpOpener : $('Button1');
      helpOpener = null;
      back.focus();
    };
    const exit = () => {
      timer.enabled = false;
      ended = true;
      schedule();
      core.page.closeSound();
      $('Desktop').replaceChildren(Object.assign(document.createElement('p'), {
        className: 'ended', textContent: 'Vimbrel has ended. Reload the page to start it again.' }));
      announce('Vimbrel has ended.');
    };
    const menu = { Go: goClick, Top1: () => chooseCamera(0), Bottom1: () => chooseCamera(1),
      Rise1: () => chooseCamera(2), Help1: help, Exit1: exit };
    for (const [id, handler] of Object.entries(menu)) $(id).addEventListener('click', handler);
    // The menu bar is one Tab stop; the arrow keys, Home and End move along its items.
    const menuItems = Object.keys(menu).map($);
    $('MainMenu1').addEventListener('keydown', (e) => {
      const at = menuItems.indexOf(document.activeElement);
      const to = { ArrowRight: at + 1, ArrowLeft: at - 1, Home: 0, End: menuItems.length - 1 }[e.key];
      if (at < 0 || to === undefined) return;
      e.preventDefault();
      const next = menuItems[(to + menuItems.length) % menuItems.length];
      for (const item of menuItems) item.tabIndex = item === next ? 0 : -1;
      next.focus();
    });
    $('HideHelp').addEventListener('click', hideHelp);
    form2.querySelector('.close').addEventListener('click', hideHelp);
    // Closing the view hides it for the rest of the session; runs and readouts go on.
    view.querySelector('.close').addEventListener('click', () => { view.hidden = true; });
    form1.querySelector('.close').addEventListener('click', exit);

    // The function keys act from anywhere on the page, before the focused control, and not
    // while the error box is open. Handled, they go no further: F5 does not reload the page
    // and F1 opens no browser help.
    const keys = { F5: 'Go', F6: 'Top1', F7: 'Bottom1', F8: 'Rise1', F1: 'Help1' };
    window.addEventListener('keydown', (e) => {
      const item = keys[e.key];
      // Once ended, F5 is the browser's again: it reloads the page, as the last words say.
      if (!item || e.ctrlKey || e.altKey || e.shiftKey || e.metaKey || ended) return;
      e.preventDefault();
      e.stopPropagation();
      if (errorBox.open) return;
      menu[item]();
    }, true);

    // ---- start-up --------------------------------------------------------------------------
    core._vimbrel_startUp();
    started = true;
    schedule();
    $('Button1').focus(); // as on the desktop, Go has the focus at start

    // What the page did, for its tests and benchmark, which ask for it before the page
    // loads (window.vimbrelProbe); the page itself keeps no record.
    if (probe) window.vimbrel = {
      host: core.page,
      get ticks() { return timer.ticks; },
      get frames() { return frames; },
      /// No tick's frame is still waiting to be drawn.
      get drawn() { return drawRequest === 0; },
      get plays() { return sound.plays; },
      get soundError() { return sound.error; },
      get soundState() { return sound.context?.state ?? null; },
      /// Bounces waiting for the sound's device to start.
      get soundWaiting() { return sound.waiting.length; },
      get timerEnabled() { return timer.enabled; },
      get timerInterval() { return timer.interval; },
      get language() { return language; },
      /// Ticks a second since the timer was last started, to its latest tick.
      get pace() { return timer.count && (1000 * timer.count) / (timer.last - timer.since); },
      get soundReady() { return !!sound.buffer; },
      project: (x, y, z) => (scene ? scene.project(x, y, z) : null),
      /// The current frame drawn `count` times, each waited for: the median time [ms].
      frameTime(count) {
        const times = [];
        for (let i = 0; i < count; ++i) {
          const t0 = performance.now();
          scene.frame(lastFrame);
          scene.finish();
          times.push(performance.now() - t0);
        }
        return times.sort((a, b) => a - b)[Math.floor(count / 2)];
      },
    };
    document.documentElement.dataset.ready = 'true';
  }

  // A start that fails is told in the error box and on the view. The folder's page opened
  // from file:// fails so where its browser reads nothing beside it (Chromium; Firefox does),
  // core.wasm included.
  const startFailed = (e) => {
    const fromFolder = location.protocol === 'file:' && !!$('BounceWav').dataset.src;
    const message = fromFolder
      ? 'Vimbrel cannot start from a folder: the browser does not let this page read core.wasm ' +
        'beside it. Open vimbrel.html instead, or put this folder on a web server.'
      : `Vimbrel cannot start: ${(e && e.message) || e}.`;
    $('FForm').append(Object.assign(document.createElement('p'), { className: 'ended', textContent: message }));
    $('ErrorText').textContent = message;
    const box = $('ErrorBox');
    if (!box.open) box.showModal();
    $('ErrorOk').focus();
    document.documentElement.dataset.ready = 'failed';
  };
  VimbrelCore().then(start).catch(startFailed);
})();
