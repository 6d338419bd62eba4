// The page around the game: loading progress, one tab at a time, the saves kept in IndexedDB,
// sound started by the first tap, and in the test mode (?test) the runner's commands.
'use strict';
(function () {
  const params = new URLSearchParams(location.search);
  const testMode = params.has('test');
  const cover = document.getElementById('cover');
  const message = document.getElementById('message');
  const fill = document.getElementById('fill');
  const savedLabel = document.getElementById('saved');
  const SAVE_DIR = '/save';
  // Tasks over 50 ms (a frame or a load step that stalls the page), for a person or a test to read.
  window.petLongTasks = [];
  if (window.PerformanceObserver && PerformanceObserver.supportedEntryTypes.includes('longtask')) {
    new PerformanceObserver(function (list) {
      for (const e of list.getEntries()) window.petLongTasks.push({ at: Math.round(e.startTime), ms: Math.round(e.duration) });
    }).observe({ type: 'longtask', buffered: true });
  }

  function showMessage(text) {
    message.textContent = text;
    document.getElementById('bar').style.display = 'none';
    cover.style.display = 'flex';
  }

  // The saves: a change is acknowledged once the IndexedDB sync that carries it has completed. One
  // sync runs at a time; changes made meanwhile go with the next one. A sync copies what SQLite
  // has committed, whole: a commit runs within one call into the game, never across a sync.
  // `carrier` is the number of the sync that carries the latest change; `acknowledged` the number
  // of the last completed one.
  const saves = { started: 0, acknowledged: 0, carrier: 0, inFlight: false, pending: false, stamps: '' };
  function fileStamps() {
    let text = '';
    try {
      for (const name of FS.readdir(SAVE_DIR)) {
        if (name === '.' || name === '..') continue;
        text += name + ':' + FS.stat(SAVE_DIR + '/' + name).mtime.getTime() + ';';
      }
    } catch (e) { /* not mounted yet */ }
    return text;
  }
  function sync() {
    if (saves.inFlight) {
      saves.pending = true;
      saves.carrier = saves.started + 1;
      return;
    }
    const number = ++saves.started;
    saves.carrier = number;
    saves.inFlight = true;
    saves.stamps = fileStamps();
    FS.syncfs(false, function (error) {
      saves.inFlight = false;
      if (error) {
        console.error('Saves: sync ' + number + ' to IndexedDB failed:', error);
        saves.stamps = '';  // tried again with the next change or frame
      } else {
        saves.acknowledged = number;
        savedLabel.dataset.acknowledged = String(number);
        if (testMode) savedLabel.textContent = 'saved ' + number;
        console.log('Saves: sync ' + number + ' completed');
      }
      if (saves.pending) { saves.pending = false; sync(); }
    });
  }
  function watchSaves() {
    if (fileStamps() !== saves.stamps) sync();
    requestAnimationFrame(watchSaves);
  }

  // Sound: browsers start an audio context only from a tap.
  function resumeSound() {
    const sdl = window.Module && Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state !== 'running') sdl.audioContext.resume();
  }
  for (const type of ['touchend', 'pointerup', 'keydown'])
    window.addEventListener(type, resumeSound, { capture: true });

  window.Module = {
    canvas: document.getElementById('canvas'),
    // The test mode: ?test, optionally &clock=EPOCH_SECONDS (the manual clock's start) and
    // &renderer=software (SDL's software renderer, as the desktop's headless screenshots).
    arguments: !testMode ? [] : ['--test-mode'].concat(params.has('clock') ? ['--clock', params.get('clock')] : []),
    print: function (text) { console.log(text); },
    printErr: function (text) { console.log(text); },
    setStatus: function (text) {
      const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
      if (m) fill.style.width = (100 * m[1] / m[2]) + '%';
    },
    preRun: [function () {
      // Before the game runs: this tab holds the save, and the save is read from IndexedDB.
      if (testMode && params.get('renderer') === 'software') Module.ENV.SDL_RENDER_DRIVER = 'software';
      Module.addRunDependency('save');
      FS.mkdir(SAVE_DIR);
      FS.mount(IDBFS, {}, SAVE_DIR);
      const load = function () {
        FS.syncfs(true, function (error) {
          if (error) console.error('Saves: reading IndexedDB failed:', error);
          saves.stamps = fileStamps();
          Module.removeRunDependency('save');
        });
      };
      if (navigator.storage && navigator.storage.persist)
        navigator.storage.persist().then(function (kept) { console.log('Saves: persistent storage ' + (kept ? 'granted' : 'not granted')); });
      const refuse = function () {
        showMessage('Pet House is already open in another tab. Close it there to play here.');
      };
      if (navigator.locks) {
        navigator.locks.request('petgame-save', { ifAvailable: true }, function (lock) {
          if (!lock) { refuse(); return undefined; }
          load();
          return new Promise(function () {});  // held while this page lives
        });
        return;
      }
      // Web Locks are for secure pages only: elsewhere a playing tab answers a newcomer's call.
      const channel = new BroadcastChannel('petgame-save');
      let playing = false, answered = false;
      channel.onmessage = function (e) {
        if (e.data === 'who plays?' && playing) channel.postMessage('playing');
        if (e.data === 'playing') answered = true;
      };
      channel.postMessage('who plays?');
      setTimeout(function () {
        if (answered) { refuse(); return; }
        playing = true;
        load();
      }, 300);
    }],
    onRuntimeInitialized: function () {
      cover.style.display = 'none';
      requestAnimationFrame(watchSaves);
      // The game's loop draws its first frame in the next display frame.
      requestAnimationFrame(function () {
        requestAnimationFrame(function () {
          window.petFirstFrame = performance.now();
          console.log('First frame ' + Math.round(window.petFirstFrame) + ' ms after navigation');
        });
      });
    },
  };

  if (testMode) {
    document.body.classList.add('test');
    // One runner line in, its output out (dump and ui answer with one line of JSON).
    window.petCommand = function (line) {
      const out = Module.ccall('pet_command', 'string', ['string'], [line]);
      if (fileStamps() !== saves.stamps) sync();
      return out;
    };
    window.petInputCounts = function () {
      return { fingers: Module.ccall('pet_finger_events', 'number', [], []),
               mice: Module.ccall('pet_mouse_events', 'number', [], []) };
    };
    window.petSaves = saves;
    window.petReadFile = function (path) { return Array.from(FS.readFile(path)); };
  }
  window.petSavesAcknowledged = function () { return saves.acknowledged; };
})();
