// Where a member lands once authenticated (automatic sign-in, sign-in, activation, a
// changed password): the dashboard when the member has no project, otherwise the project
// list, on the new projects when there are any, with the dashboard behind it. It keeps no
// state: it reads the project store and opens screens each time.
//
// The application controller makes one at start-up and keeps it for the run.
#pragma once

#include "platform/base/Object.h"

class BehaviourController : public platform::Object
{
public:
    static constexpr int kNewProjectsCategory = 0;
    static constexpr int kAllProjectsCategory = 4;

    // new_user: the member has just activated the account, and the landing screen opens
    // the profile page once its onboarding has closed.
    void authenticationEntry(bool new_user = false);
};
