// ParGen.xml may come from another machine or an older program: loading never crashes, and whatever
// loads is saved and loaded back unchanged.
#include <cstdlib>
#include <string_view>

#include "comm/par_gen.h"
#include "comm/par_gen_check.h"
#include "foundation/user_error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    cs::ParGen parGen;
    try {
        parGen = cs::Parse_ParGen(text, "ParGen.xml");
    } catch (const cs::UserError&) {
        return 0;
    }
    (void)cs::Controllo_Dati(parGen);
    const cs::ParGen again = cs::Parse_ParGen(cs::ParGen_To_Xml(parGen), "ParGen.xml");
    if (!(again == parGen)) std::abort();
    return 0;
}
