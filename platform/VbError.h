#pragma once
// The error the platform layers raise, carrying the engine's own number
// (Jet's 3xxx codes, VB run-time numbers, the encoder's 325xx) so that the
// callers' status codes hold.

#include <QString>
#include <exception>
#include <string>

class VbError : public std::exception {
public:
    VbError(int32_t number, QString description, QString source = {});

    int32_t Number() const { return m_lNumber; }
    const QString& Description() const { return m_sDescription; }
    const QString& Source() const { return m_sSource; }

    const char* what() const noexcept override { return m_what.c_str(); }

private:
    int32_t m_lNumber;
    QString m_sDescription;
    QString m_sSource;
    std::string m_what;
};
