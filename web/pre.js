// Runs before the game's main: the data folder lives in IndexedDB and is read back into
// memory first, so the game starts with the player's settings and save file in place.
// Outside a browser (node, for --print-level) there is no IndexedDB and nothing to keep.
var Module = typeof Module !== 'undefined' ? Module : {};
Module.preRun = Module.preRun || [];
Module.tilestackDataFolder = '/tilestack';
Module.tilestackStoring = 0;        // copies to IndexedDB in flight
Module.tilestackStoreAgain = false;
Module.tilestackStored = 0;         // copies finished
Module.tilestackStoreAsked = 0;     // copies asked for, numbered
Module.tilestackStoreDone = 0;      // the newest ask whose files are all in IndexedDB

Module.preRun.push(function () {
  if (typeof indexedDB === 'undefined') return;
  var folder = Module.tilestackDataFolder;
  FS.mkdir(folder);
  FS.mount(IDBFS, {}, folder);
  addRunDependency('tilestack-data');
  FS.syncfs(true, function (error) {
    if (error) console.error('tilestack: cannot read the saved game from IndexedDB: ' + error);
    removeRunDependency('tilestack-data');
  });
});

// Copies the data folder to IndexedDB. A copy asked for while one runs follows it, so the
// last save always lands. A copy asked for `now` (the page is going away) starts at once:
// waiting behind one in flight could outlast the page. Each copy reads the files as they
// are when it runs, so one that finishes carries every save made before it was asked.
Module.tilestackStoreFiles = function (now) {
  if (typeof indexedDB === 'undefined') return;
  var ask = ++Module.tilestackStoreAsked;
  if (Module.tilestackStoring > 0 && !now) {
    Module.tilestackStoreAgain = true;
    return;
  }
  Module.tilestackStoring++;
  FS.syncfs(false, function (error) {
    Module.tilestackStoring--;
    if (error) console.error('tilestack: cannot keep the game in IndexedDB: ' + error);
    else {
      Module.tilestackStored++;
      if (ask > Module.tilestackStoreDone) Module.tilestackStoreDone = ask;
    }
    if (Module.tilestackStoreAgain && Module.tilestackStoring === 0) {
      Module.tilestackStoreAgain = false;
      Module.tilestackStoreFiles();
    }
  });
};

// No frame runs while the page is hidden, and a hidden page may be closed without another
// word: the game settles its save here and the files go to IndexedDB at once.
if (typeof document !== 'undefined') {
  var hidden = function () {
    if (Module.calledRun && Module._tilestack_page_hidden) Module._tilestack_page_hidden();
  };
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') hidden();
  });
  window.addEventListener('pagehide', hidden);
}
