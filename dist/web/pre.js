// Runs inside the game's script, before main: keeps the preference folder in the browser's
// IndexedDB, starts sound on the player's first gesture, hands the page's renderer choice to SDL and
// the run the address asks to watch to the game.

// SDL asks for this when it makes its own audio context; the page resumes it on the player's first
// key, click or touch, as browsers require.
function autoResumeAudioContext(context) {
  if (Module.resumeOnGesture) Module.resumeOnGesture(context);
}

// SDL's preference root: read from IndexedDB before main, so the saved scores are there when the
// game asks for them.
Module.preRun = [].concat(Module.preRun || []);
Module.preRun.push(function () {
  FS.mkdir('/libsdl');
  FS.mount(IDBFS, {}, '/libsdl');
  addRunDependency('preferences');
  FS.syncfs(true, function (error) {
    if (error) console.warn('Void Magpie: the saved preferences could not be read', error);
    removeRunDependency('preferences');
  });
  // The run the address asks to watch, fetched by the page meanwhile; the game starts once it is in.
  if (Module.watchReplay) {
    addRunDependency('watch');
    Module.watchReplay.then(function (bytes) {
      if (bytes) {
        FS.writeFile('/watch.vmr', bytes);
        Module.arguments.push('--replay', '/watch.vmr');
      }
      removeRunDependency('watch');
    });
  }
  if (Module.renderDriver) ENV.SDL_RENDER_DRIVER = Module.renderDriver;
  // SDL's software renderer fills a window-sized picture, which a high-density canvas (one whose
  // pixels are the CSS size times the device pixel ratio) shows in its top-left part only; without
  // high density the canvas has the window's size and the browser scales it to the screen.
  if (Module.renderDriver === 'software') ENV.SDL_VIDEO_HIGHDPI_DISABLED = '1';
});

// After each save: one copy to IndexedDB at a time, and one more when a save came in meanwhile.
// preferencesBusy says whether a copy is still to finish.
Module.preferencesStored = 0;
(function () {
  var storing = false, again = false;
  Module.preferencesBusy = function () { return storing || again; };
  Module.keepPreferences = function () {
    if (storing) {
      again = true;
      return;
    }
    storing = true;
    FS.syncfs(false, function (error) {
      if (error) console.warn('Void Magpie: the preferences could not be stored', error);
      else Module.preferencesStored++;
      storing = false;
      if (again) {
        again = false;
        Module.keepPreferences();
      }
    });
  };
})();
