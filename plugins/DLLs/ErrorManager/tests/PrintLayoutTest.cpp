/*
 * Checks how printLines breaks a protocol into printer lines, by comparing whole lists of lines
 * for one table of cases. In the expected lines a blank follows the last word, and a continuation
 * starts with twenty blanks.
 */
#include "PrintLayout.h"

#include <gtest/gtest.h>

using namespace kestrom;

namespace {
// Builds words of one repeated letter, "aaa bbb" for (2, 3), so that a misplaced break shows at
// once which word moved. The letters start at 'a', so count should stay within 26.
QString words(int count, int letters)
{
    QStringList w;
    for (int i = 0; i < count; ++i)
        w << QString(letters, QChar(u'a' + i));
    return w.join(QLatin1Char(' '));
}
const QString indent20(20, QLatin1Char(' '));
} // namespace

TEST(PrintLayout, WrapsAtSeventyThreeWithoutCuttingWords)
{
    // Seven words with their blanks fill 7 * 10 = 70 columns; the eighth would end at 79, beyond
    // 73, so the break falls at offset 70.
    const QString nine = words(10, 9);
    const QString rule(70, QLatin1Char('-'));
    const QString longWord(80, QLatin1Char('x'));
    struct Case {
        const char *what;
        QString protocol;
        QStringList lines;
    };
    const Case cases[] = {
        {"ten words of nine letters", nine,
         {words(7, 9) + QLatin1Char(' '), indent20 + nine.mid(70) + QLatin1Char(' ')}},
        {"a rule stays on one line", rule, {rule + QLatin1Char(' ')}},
        {"a long word stands alone", longWord + QStringLiteral(" ab cd"),
         {longWord + QLatin1Char(' '), indent20 + QStringLiteral("ab cd ")}},
        {"an empty line prints one blank", QStringLiteral("a\r\n\r\nb"), {QStringLiteral("a "), QStringLiteral(" "), QStringLiteral("b ")}},
        {"indent and TAB survive", QStringLiteral("          Module:\tM_PlugIn"), {QStringLiteral("          Module:\tM_PlugIn ")}},
        {"the text after the last CR LF is its own line", QStringLiteral("a\r\n"), {QStringLiteral("a "), QStringLiteral(" ")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(printLines(c.protocol), c.lines);
    }
}
