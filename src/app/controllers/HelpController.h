// The help topics the server offers: the list first, then each topic's text as it is
// opened. Also opens a topic by its tag from anywhere, fetching what is missing on the
// way. Made once at start-up, without a list, and kept for the run; nothing is saved.
#pragma once

#include <optional>
#include <vector>

#include "app/controllers/IHelpController.h"

class HelpController : public IHelpController
{
public:
    static inline const QString ACHIEVEMENTS{QStringLiteral("achievements")};
    static inline const QString LEVEL{QStringLiteral("level")};
    static inline const QString KV{QStringLiteral("kv")};
    static inline const QString POWER_BAR{QStringLiteral("powerBar")};

    static inline const QString HELP_LIST_FLOW{QStringLiteral("helpList")};
    static inline const QString HELP_ITEM_FLOW{QStringLiteral("helpItem")};
    static inline const QString HELP_ITEM_SCREEN{QStringLiteral("HelpItemScreen")};
    static constexpr int kPlaceholderTopics = 10;
    static constexpr int kPlaceholderParagraphs = 13;

    void importItemFromAPI(const QJsonObject& reply) override;
    // A reply that is not a list leaves an empty list.
    void importListFromAPI(const QJsonValue& reply) override;
    platform::Ref<HelpData> getHelpDataById(const QString& id) const override;
    platform::Ref<HelpData> getHelpDataByIndex(int index) const override;
    platform::Ref<HelpData> getHelpDataByTag(const QString& tag) const;
    int getHelpIndexByTag(const QString& tag) const override;
    void navToHelpTopic(const QString& tag) override;
    void randomize() override;
    int length() const override { return topics_ ? int(topics_->size()) : 0; }

private:
    // Each fetch is made at most once per navigation: a reply that leaves the list or the
    // text missing opens what there is instead of asking again.
    void navigate(const QString& tag, bool listFetched, bool itemFetched);

    std::optional<std::vector<platform::Ref<HelpData>>> topics_;
};
