#pragma once
// The technical-support e-mail command: the request text goes to the
// clipboard and the user's mail program opens addressed to the support mailbox.

#include <QString>
#include <cstdint>

class classEmailTS {
public:
    static constexpr const char* kSettingsSection = "Web";
    static constexpr const char* kDefaultMailbox = "support@pellucor.com";

    // Results of Email_TechSupport.
    enum : int16_t { kDeclined = 0, kNoBody = 1, kSent = 2, kNoMailProgram = 3 };

    QString HelpFile;
    int32_t HelpID = 0;

    // The support mailbox (a setting).
    QString SupportMailbox() const;
    // The request text: a section for the user, the product version and the body.
    QString RequestText(const QString& sProduct, const QString& sBody) const;
    int16_t Email_TechSupport(const QString& sProduct, const QString& sConfirm, const QString& sBody);
};
