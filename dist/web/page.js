// The page around the game: sizes the canvas in whole steps, chooses the renderer, offers full
// screen and says plainly when the browser lacks what the game needs.
'use strict';
(function () {
  var canvas = document.getElementById('canvas');
  var notice = document.getElementById('notice');
  var Width = 512, Height = 384;

  function fail(text) {
    notice.textContent = text;
    notice.className = 'failed';
  }

  // The largest whole multiple of the screen that fits between the header and the footer; where
  // fewer than two do (a phone, a small window), the largest 4:3 that fits, since a whole step
  // would leave much of a small screen empty.
  function fit() {
    if (document.fullscreenElement) return;
    var main = canvas.parentElement;
    var room = main.clientHeight - notice.offsetHeight;
    var scale = Math.min(main.clientWidth / Width, room / Height);
    if (scale >= 2) scale = Math.floor(scale);
    var width = Math.max(1, Math.floor(Width * scale));
    canvas.style.width = width + 'px';
    canvas.style.height = Math.floor(width * Height / Width) + 'px';
  }

  // A software WebGL (what a browser without a usable GPU falls back on) draws the accelerated
  // renderer's frames slower than SDL's own software renderer does.
  var softwareGl = /swiftshader|llvmpipe|softpipe|software/i;
  function chooseRenderer() {
    var asked = new URLSearchParams(location.search).get('renderer');
    if (asked === 'software') return 'software';
    if (asked === 'accelerated') return '';
    var gl = document.createElement('canvas').getContext('webgl');
    if (!gl) return null;
    var info = gl.getExtension('WEBGL_debug_renderer_info');
    var name = info ? gl.getParameter(info.UNMASKED_RENDERER_WEBGL) : gl.getParameter(gl.RENDERER);
    return softwareGl.test(name) ? 'software' : '';
  }

  // Full screen is the page's to ask for, from inside the key or click that wants it; F11 never
  // reaches the game, whose own switch is for a desktop window.
  // fullscreenWanted is what the game's options show: the request's answer comes later.
  var fullscreenWanted = false;
  function setFullscreen(on) {
    if (on === !!document.fullscreenElement) return 1;
    fullscreenWanted = on;
    if (!on) document.exitFullscreen().catch(function () {});
    else if (canvas.requestFullscreen) canvas.requestFullscreen().catch(function () { fullscreenWanted = false; });
    else fullscreenWanted = false;
    canvas.focus();
    return fullscreenWanted === on ? 1 : 0;
  }
  function toggleFullscreen() {
    setFullscreen(!document.fullscreenElement);
  }
  document.getElementById('fullscreen').addEventListener('click', toggleFullscreen);
  window.addEventListener('keydown', function (event) {
    if (event.key !== 'F11') return;
    event.preventDefault();
    event.stopPropagation();
    if (!event.repeat) toggleFullscreen();
  }, true);
  window.addEventListener('resize', fit);
  document.addEventListener('fullscreenchange', function () {
    fullscreenWanted = !!document.fullscreenElement;
    fit();
  });
  fit();

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    fail('Void Magpie needs WebAssembly, which this browser does not offer or has switched off. ' +
         'A current Firefox, Chromium or Safari runs it.');
    return;
  }
  var driver = chooseRenderer();
  if (driver === null) {
    fail('This browser has no WebGL, so the game draws without it, which may be slower.');
    driver = 'software';
  }

  // Browsers keep an audio context suspended until the page has had a key, a click or a touch;
  // the game's is resumed by the first.
  var gestures = ['keydown', 'mousedown', 'pointerdown', 'touchstart', 'touchend'];
  function resumeOnGesture(context) {
    var resume = function () {
      if (context.state === 'running') return;
      context.resume().then(function () {
        gestures.forEach(function (name) { document.removeEventListener(name, resume, true); });
      });
    };
    gestures.forEach(function (name) { document.addEventListener(name, resume, true); });
  }

  // The service worker keeps this release's files for the next visit, with or without a network;
  // it is registered after the first frame so it never competes with the first download. The
  // saves are asked to outlive the browser's clean-ups.
  function keepOffline() {
    if ('serviceWorker' in navigator && window.isSecureContext) {
      navigator.serviceWorker.register('sw.js').catch(function (error) {
        console.warn('Void Magpie: no offline copy', error);
      });
    }
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});
  }

  // ?server=URL names the score server the online hall uses (kept in the options as --score-server
  // keeps it); a bare ?server is the server that serves this page.
  var server = new URLSearchParams(location.search).get('server');
  // ?watch= plays a recorded run, as --replay does on a desktop: a run of the score server that
  // serves this page, by its id, or the address of a replay file on this same site. An address on
  // another site is refused, so a link cannot make the page fetch what someone else chose.
  var MostReplayBytes = 2 << 20; // more than the largest replay file the game reads
  function fetchReplay(asked) {
    var address = /^[0-9A-Za-z_-]+$/.test(asked) ? '/api/runs/' + asked + '/replay' : asked;
    var url = null;
    try { url = new URL(address, location.href); } catch (error) {}
    if (!url || url.origin !== location.origin) {
      return Promise.reject(new Error('a replay from another site is not watched'));
    }
    // same-origin also refuses a redirect to another site.
    return fetch(url.href, {mode: 'same-origin', credentials: 'same-origin'}).then(function (response) {
      if (!response.ok) throw new Error('the replay was not found (' + response.status + ')');
      if (Number(response.headers.get('Content-Length')) > MostReplayBytes) throw new Error('the replay is too large');
      return response.arrayBuffer();
    }).then(function (bytes) {
      if (bytes.byteLength > MostReplayBytes) throw new Error('the replay is too large');
      return new Uint8Array(bytes);
    });
  }
  var watchAsked = new URLSearchParams(location.search).get('watch');
  var watchReplay = null;
  if (watchAsked) {
    watchReplay = fetchReplay(watchAsked).catch(function (error) {
      fail('Cannot watch that run: ' + error.message + '.');
      return null;
    });
  }

  // A phone shows its keyboard only for a focused text field and only from a touch: a tap while the
  // game takes a name focuses a hidden field, and what is typed there goes to the game. Phone
  // keyboards compose words and change them as they go (Android's do), so the field's text after
  // a marker is compared with what the game already got: the difference is sent as erases and text.
  // Keys typed in the field go nowhere else, or the game would get them twice.
  function keyboardForNames() {
    var field = document.getElementById('typing');
    var Marker = '\u00a0', sent = '', composing = false;
    var typing = function () { return !!(Module._magpieTyping && Module._magpieTyping()); };
    var reset = function () {
      field.value = Marker;
      sent = '';
    };
    var follow = function () {
      if (!typing()) {
        field.blur();
        return;
      }
      var value = field.value;
      if (value.indexOf(Marker) !== 0) { // the marker itself was erased
        Module._magpieTypeKey(0);
        reset();
        return;
      }
      var now = Array.from(value.slice(Marker.length)), before = Array.from(sent), same = 0;
      while (same < now.length && same < before.length && now[same] === before[same]) same++;
      for (var i = same; i < before.length; i++) Module._magpieTypeKey(0);
      if (same < now.length) Module.ccall('magpieType', null, ['string'], [now.slice(same).join('')]);
      sent = now.join('');
      if (!composing) reset();
    };
    field.addEventListener('input', follow);
    field.addEventListener('compositionstart', function () { composing = true; });
    field.addEventListener('compositionend', function () {
      composing = false;
      follow();
    });
    ['keydown', 'keypress', 'keyup'].forEach(function (name) {
      field.addEventListener(name, function (event) {
        event.stopPropagation();
        if (name !== 'keydown' || event.isComposing) return;
        if (event.key === 'Enter') {
          event.preventDefault();
          Module._magpieTypeKey(1);
          field.blur();
        } else if (event.key === 'Escape') {
          field.blur();
        }
      });
    });
    field.addEventListener('blur', function () { canvas.focus(); });
    canvas.addEventListener('touchend', function () {
      if (typing() && document.activeElement !== field) {
        reset();
        field.focus({preventScroll: true});
      }
    });
    // The name saved, the keyboard goes.
    setInterval(function () {
      if (document.activeElement === field && !typing()) field.blur();
    }, 250);
  }

  window.Module = {
    arguments: server === null ? [] : ['--score-server', server || location.origin],
    canvas: canvas,
    // pre.js puts the replay into the game's files and names it here before the game starts.
    arguments: [],
    watchReplay: watchReplay,
    resumeOnGesture: resumeOnGesture,
    renderDriver: driver,
    setFullscreen: setFullscreen,
    fullscreenWanted: function () { return fullscreenWanted; },
    firstFrame: function () {
      if (notice.className !== 'failed') notice.textContent = '';
      window.magpieFirstFrame = performance.now();
      fit();
      keepOffline();
    },
    printErr: function (text) {
      console.warn(text);
      // The game's one line when the run asked for cannot be watched; it goes on to the title.
      if (watchReplay && /^Cannot watch /.test(text)) fail(text);
    },
    onAbort: function (what) { fail('Void Magpie stopped: ' + what); }
  };
  var script = document.createElement('script');
  script.src = 'void-magpie.js';
  script.onerror = function () { fail('The game could not be loaded; reload the page to try again.'); };
  document.body.appendChild(script);
  canvas.addEventListener('contextmenu', function (event) { event.preventDefault(); });
  // A finger is the game's alone: no scrolling, zooming, or mouse events made up from a tap.
  ['touchstart', 'touchmove', 'touchend'].forEach(function (name) {
    canvas.addEventListener(name, function (event) { event.preventDefault(); }, {passive: false});
  });
  keyboardForNames();
  canvas.focus();
})();
