#include "app/window_set.h"

#include <algorithm>

#include "app/tfnew_project.h"
#include "app/tfopenconf.h"
#include "comm/tfpargen.h"

namespace cs {

WindowSet::WindowSet(SharedState& state, QWidget* owner) : state_(state), owner_(owner) {}

TFNew_Project& WindowSet::New_Project() { return Lazy(newProject_, kNewProject); }
TFOpenConf& WindowSet::Open_Conf() { return Lazy(openConf_, kOpenConf); }
TFParGen& WindowSet::Par_Gen() { return Lazy(parGen_, kParGen); }

void WindowSet::Show_About() {}

bool WindowSet::Show_SoftOptions() { return false; }

void WindowSet::Show_ParGen() { Par_Gen().exec(); }

void WindowSet::Show_IEC61850_Variables() {}

void WindowSet::Show_TLS_Known_Cert() {}

void WindowSet::Show_Boot() {}

void WindowSet::Show_Family(FamilyWindow) {}

void WindowSet::Change_Language() {
    std::stable_sort(created_.begin(), created_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [rank, window] : created_) window->Set_Lang();
}

}  // namespace cs
