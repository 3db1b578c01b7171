#include "framework/data/ScreenTransitionType.h"

#include <QRandomGenerator>

#include "framework/utils/ClassDescription.h"

const QStringList& ScreenTransitionType::all()
{
    static const QStringList values{
        NONE, UP, DOWN, LEFT, RIGHT, LEFT_AND_BACK, RIGHT_AND_BACK, UP_AND_BACK, DOWN_AND_BACK, FADE};
    return values;
}

QString ScreenTransitionType::RANDOM()
{
    const auto& values = all();
    return values.at(QRandomGenerator::global()->bounded(values.size()));
}

const StaticMembers ScreenTransitionType::statics{
    {"NONE", &ScreenTransitionType::NONE},
    {"UP", &ScreenTransitionType::UP},
    {"DOWN", &ScreenTransitionType::DOWN},
    {"LEFT", &ScreenTransitionType::LEFT},
    {"RIGHT", &ScreenTransitionType::RIGHT},
    {"LEFT_AND_BACK", &ScreenTransitionType::LEFT_AND_BACK},
    {"RIGHT_AND_BACK", &ScreenTransitionType::RIGHT_AND_BACK},
    {"UP_AND_BACK", &ScreenTransitionType::UP_AND_BACK},
    {"DOWN_AND_BACK", &ScreenTransitionType::DOWN_AND_BACK},
    {"FADE", &ScreenTransitionType::FADE},
    {"RANDOM", [] { return QJsonValue(ScreenTransitionType::RANDOM()); }},
};
