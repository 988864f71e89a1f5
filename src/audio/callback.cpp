// The bridge from the audio device to the synthesiser.
#include <cstddef>
#include <type_traits>

#include "audio/synth.h"
#include "shell/state.h"

// The callback receives only the Audio record; the waveforms are the next section of the same state record,
// found from it by the record's layout rather than through the global, so the callback reads what it is handed.
static_assert(std::is_standard_layout<State>::value, "offsetof needs a standard-layout state record");

void audioRender(void* userdata, uint8_t* stream, int length) {
    Audio* audio = static_cast<Audio*>(userdata);
    const State* state = reinterpret_cast<const State*>(reinterpret_cast<const char*>(audio) - offsetof(State, audio));
    synthesise(audio, state->waveforms, stream, length);
}
