// What the help article screen is opened with: the index of its topic in the help store.
#pragma once

#include "framework/data/ValueObject.h"

class HelpItemVO : public ValueObject
{
public:
    static const platform::FieldTable<HelpItemVO> fields;
    ReflectedObject reflect() const override { return reflectAs(this); }

    int help_index = 0;
};

inline const platform::FieldTable<HelpItemVO> HelpItemVO::fields{
    {"help_index", &HelpItemVO::help_index},
};
