// The settings file may be damaged in any way; reading it must always give a usable state.
#include "app/settings.h"
#include "foundation/shared_state.h"
#include "fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    cs::SharedState state;
    state.Set_Program_Folder(cs::fuzz::Scratch());
    cs::fuzz::Write(cs::Settings_File(state), data, size);
    cs::Read_Settings(state);
    return 0;
}
