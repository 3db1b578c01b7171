// What the project list screen is opened with: the status category to show. The list
// keeps its page on it and the routing after login marks `show_profile` on it, both as
// open properties, as a plain value object carries them.
#pragma once

#include "framework/data/ValueObject.h"

class ProjectListScreenVO : public ValueObject
{
public:
    static const platform::FieldTable<ProjectListScreenVO> fields;
    ReflectedObject reflect() const override { return reflectAs(this); }

    // 0 new, 1 started, 2 impending, 3 closed, 4 every project but the screened-out ones.
    int category = 0;
};

inline const platform::FieldTable<ProjectListScreenVO> ProjectListScreenVO::fields{
    {"category", &ProjectListScreenVO::category},
};
