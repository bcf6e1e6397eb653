// MaxiCode: text encoding by code sets, the structured carrier message,
// refusals, module fitting, and symbols read back by ZXingReader.

#include "barpaint/MaxiCodeFamily.h"
#include "RssMaxiRender.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace BarPaint;

namespace {

struct MaxiInput {
    int32_t mode;
    QByteArray postal, country, service;
    BarMaxiInfo info() const
    {
        BarMaxiInfo m{};
        m.nMode = mode;
        m.sPostalCode = postal.constData();
        m.sCountryCode = country.constData();
        m.sServiceClass = service.constData();
        return m;
    }
};

TEST(MaxiCodeProbe, Decodes)
{
    QTemporaryDir tmp;
    QStringList files;
    struct P { MaxiInput in; QByteArray data; };
    std::vector<P> cases = {
        {{4, "", "", ""}, "ABC"},
        {{4, "", "", ""}, "Hello World 123456789 abc"},
        {{2, "123456789", "840", "001"}, "HELLO"},
        {{3, "B1050", "056", "999"}, "Test 3"},
        {{5, "", "", ""}, "MODE FIVE"},
        {{6, "", "", ""}, "MODE SIX"},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        BarMaxiInfo info = cases[i].in.info();
        auto d = RssMaxi::Draw(BARSYM_MAXICODE, cases[i].data, &info);
        ASSERT_EQ(d.status, 0);
        const QString f = tmp.path() + QStringLiteral("/m%1.png").arg(i);
        d.image.save(f);
        files << f;
        d.image.save(QStringLiteral("/tmp/mx/m%1.png").arg(i));
    }
    auto read = RssMaxi::ReadAll(files);
    for (auto& [f, t] : read)
        printf("%s -> %s\n", qPrintable(f), qPrintable(t.join("|")));
}

}
