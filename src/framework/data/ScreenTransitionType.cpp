/*
 * Lists the transition names, picks one at random and turns a list of names into end and start
 * positions for the two screens.
 */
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
    // bounded() leaves out its upper limit, so the index stays within the list.
    return values.at(QRandomGenerator::global()->bounded(values.size()));
}

ScreenTransitionType::Motion ScreenTransitionType::motion(const QStringList& transitions, double w, double h)
{
    struct Row
    {
        const QString& type;
        QPointF outgoingTo;
        QPointF incomingFrom;
    };
    // Built on each call because the offsets depend on the stage: with w = 320, LEFT sends the old
    // screen to x = -320 and brings the new one in from x = 320, while LEFT_AND_BACK uses -320 for
    // both.
    const Row rows[] = {
        {UP, {0, -h}, {0, h}},
        {DOWN, {0, h}, {0, -h}},
        {LEFT, {-w, 0}, {w, 0}},
        {RIGHT, {w, 0}, {-w, 0}},
        {LEFT_AND_BACK, {-w, 0}, {-w, 0}},
        {RIGHT_AND_BACK, {w, 0}, {w, 0}},
        {UP_AND_BACK, {0, -h}, {0, -h}},
        {DOWN_AND_BACK, {0, h}, {0, h}},
    };
    Motion out;
    for (const QString& type : transitions) {
        if (type == FADE)
            out.fade = true;
        for (const Row& row : rows)
            if (row.type == type) {
                // Both points are replaced as a pair, so LEFT followed by UP moves straight up,
                // not diagonally.
                out.outgoingTo = row.outgoingTo;
                out.incomingFrom = row.incomingFrom;
            }
    }
    // The empty check must come first, since last() needs a non-empty list. FADE then NONE sets
    // both flags; NONE then LEFT leaves atOnce false.
    out.atOnce = !transitions.isEmpty() && transitions.last() == NONE;
    return out;
}

// RANDOM is given as a function, not as a pointer like the rest, so that each read draws again.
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
