#pragma once
// Opens the maker's web pages in the user's browser.

#include <QString>
#include <cstdint>

class classWebVisit {
public:
    // Settings section and keys of the maker's web domain ("Domain_enUS", then "Domain").
    static constexpr const char* kSettingsSection = "Web";
    static constexpr const char* kDefaultDomain = "www.pellucor.com";

    QString TargetLang;
    QString HelpFile;
    int32_t HelpID = 0;

    // The maker's web domain for the language scheme (a setting).
    QString WebDomain() const;
    // "https://" and the domain.
    QString sPellucorDevEzorHomePage() const;
    // The home page, "/", "devezor_education" and "/".
    QString sPellucorDevEzorLearningPage() const;
    // Opens the home page; False when no browser took it (reported).
    bool VisitPellucorDevEzor();
    bool VisitThisURL(const QString& strTargetURL);
};
