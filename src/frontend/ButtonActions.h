#pragma once
// What each menu button does. The scenes bind every menu button to
// GeneralFunctions::buttonClicked with the button's own name; this table maps the name to its
// action. A name that no row lists does nothing.
#include <string_view>
#include <vector>

namespace tsim {

class GeneralFunctions;

class ButtonActions {
public:
    using Action = void (*)(GeneralFunctions&);
    struct Row {
        std::string_view name;
        Action action;
    };

    static const std::vector<Row>& table();
    // The action of that button name, or null.
    static Action find(std::string_view name);
};

}  // namespace tsim
