#pragma once
// The buttons of the rating popup and the settings menu: rate the game, share it, see the
// developer's other games, and a plain click. Only the application's own pages are opened.
#include <string>

#include "platform/core/Behaviour.h"

namespace tsim {

class RateUS_Share : public Behaviour {
    TSIM_TYPE(RateUS_Share, Behaviour)
public:
    static void describe(TypeInfo& t);

    // Opens the store page and never asks for a rating again. Needs the scene's menu behaviour.
    void User_RateUS_Click();
    void User_Share_TextURL();
    void shareApp();
    void User_MoreGame_Click();
    void Soundclick();

    // "Download <product> from <store page>&hl=en"
    static std::string shareText();
};

}  // namespace tsim
