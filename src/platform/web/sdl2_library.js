// SDL2's web audio calls these functions of emscripten's JavaScript library; emscripten's own SDL2
// port would add them, our SDL2 (built from Debian's source) asks for them here.
mergeInto(LibraryManager.library, {
  pet_sdl2_needs__deps: ['$autoResumeAudioContext', '$dynCall'],
  pet_sdl2_needs: function () {},
});
