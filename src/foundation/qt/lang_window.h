#pragma once

namespace cs {

// A window that shows texts of the table; Change_Language calls Set_Lang of every such window.
class LangWindow {
public:
    virtual ~LangWindow() = default;
    virtual void Set_Lang() = 0;
};

}  // namespace cs
