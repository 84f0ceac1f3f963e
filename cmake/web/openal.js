mergeInto(LibraryManager.library, {
  // Emscripten's own tries once, as a finger comes down, which is too early for a phone. web/sound.js does it instead.
  $autoResumeAudioContext__deps: ["$AL"],
  $autoResumeAudioContext: function (context) {
    // Music is handed to the browser this many seconds ahead, so that it plays through a scene load.
    AL.QUEUE_LOOKAHEAD = 1;
    Module["page"].sound.adopt(context);
  },
});
