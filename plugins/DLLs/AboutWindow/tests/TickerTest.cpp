// The ticker's stepping over a fake template and strip.
#include "Ticker.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <map>

using namespace jorvex;

namespace {
// Every character is 6 pixels wide unless told otherwise; the empty text is 0 wide.
class FakeSurface : public TickerSurface {
public:
    QString content;
    std::map<QString, int> widths;
    QStringList draws;        // "text" or "cls|text"
    std::vector<int32_t> copies;

    QString text() override { return content; }
    int charWidth(const QString &c) override
    {
        if (c.isEmpty())
            return 0;
        auto it = widths.find(c);
        return it == widths.end() ? 6 : it->second;
    }
    void draw(const QString &t, bool clearFirst) override { draws << (clearFirst ? "cls|" + t : t); }
    void copyToStrip(int32_t offset) override { copies.push_back(offset); }
};

void steps(TickerState &s, FakeSurface &f, int n)
{
    for (int i = 0; i < n; ++i)
        tickerStep(s, f);
}
} // namespace

TEST(Ticker, StartDrawsTheWholeTextOverTheTemplateAndKeepsTheOffset)
{
    FakeSurface f;
    f.content = "Hello";
    TickerState s{7, 12};
    startTicker(s, f);
    EXPECT_EQ(s.position, 1);
    EXPECT_EQ(s.offset, 12);
    EXPECT_EQ(f.draws, QStringList{"Hello"});
}

TEST(Ticker, SlidesOnePixelPerStepAndMovesOnWhenTheFirstCharacterHasGone)
{
    FakeSurface f;
    f.content = "AB";
    TickerState s;
    startTicker(s, f);
    f.draws.clear();
    // 'A' is 6 pixels: once offset 5 (beyond 6 - 2) has been copied, the ticker moves on to 'B'.
    steps(s, f, 6);
    EXPECT_EQ(f.copies, (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(f.draws, QStringList{"cls|B"});
    EXPECT_EQ(s.position, 2);
    EXPECT_EQ(s.offset, 1);
    // 'B' slides out the same way; past the end the text starts again from its beginning.
    steps(s, f, 5);
    EXPECT_EQ(s.position, 3);
    f.draws.clear();
    tickerStep(s, f);
    EXPECT_EQ(f.draws, QStringList{"cls|AB"});
    EXPECT_EQ(s.position, 1);
}

TEST(Ticker, EmptyTextRestartsEveryStepAndCopiesTheEmptyTemplate)
{
    FakeSurface f;
    TickerState s;
    startTicker(s, f);
    f.draws.clear();
    steps(s, f, 3);
    EXPECT_EQ(f.copies, (std::vector<int32_t>{0, 0, 0}));
    EXPECT_EQ(f.draws.count(QStringLiteral("cls|")), 6);
}

TEST(Ticker, NarrowCharacterIsPassedOverQuickly)
{
    FakeSurface f;
    f.content = "iW";
    f.widths["i"] = 2;
    TickerState s;
    startTicker(s, f);
    tickerStep(s, f); // offset 0 is not beyond 2 - 2: the 'i' stays one step
    EXPECT_EQ(s.position, 1);
    tickerStep(s, f);
    EXPECT_EQ(s.position, 2);
}

TEST(Ticker, ZeroWidthCharacterRestartsFromTheBeginning)
{
    FakeSurface f;
    f.content = QStringLiteral("A\u200BZ");
    f.widths[QStringLiteral("\u200B")] = 0;
    TickerState s;
    startTicker(s, f);
    steps(s, f, 6); // on to the zero-width character
    ASSERT_EQ(s.position, 2);
    f.draws.clear();
    tickerStep(s, f);
    EXPECT_EQ(s.position, 1);
    EXPECT_EQ(f.draws.first(), QStringLiteral("cls|A\u200BZ"));
}

TEST(Ticker, PositionWrapsToOneInsteadOfOverflowing)
{
    FakeSurface f;
    f.content = QString(40000, QLatin1Char('x'));
    TickerState s{32767, 10};
    tickerStep(s, f);
    EXPECT_EQ(s.position, 1);
    EXPECT_EQ(s.offset, 1);
}
