#include "reference/referenceboxes.h"

#include "model/numbertables.h"
#include "reference/referencetexts.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace ReferenceBoxes {

namespace {

QString joinLines(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text.append(line).append(ReferenceText::lineEnd);
    return text;
}

QString waveAndElementText()
{
    using namespace ReferenceText;
    return joinLines({redWaveLine.toString(), blueWaveLine.toString(), greenWaveLine.toString(),
                      metalLine.toString(), woodLine.toString(), waterLine.toString(),
                      fireLine.toString(), earthLine.toString(), QString(),
                      generationLead.toString() + elementGeneration().join(u' '),
                      overcomingLead.toString() + elementOvercoming().join(u' ')});
}

// "鼠(子):神偷、叛贼", three to a line.
QString signCodeText()
{
    constexpr int perLine = 3;
    QStringList text{ReferenceText::signCodeHeading.toString()};
    QStringList line;
    for (ZodiacSign z : kAllSigns) {
        line.append(signCharacter(z) + u'(' + ReferenceText::signBranches.at(int(z)) + u"):"_s +
                    listedSignCode(z));
        if (line.size() == perLine) {
            text.append(line.join(ReferenceText::signCodeSeparator));
            line.clear();
        }
    }
    return joinLines(text);
}

std::array<FixedBox, kFixedBoxCount> buildBoxes()
{
    const QStringList pairs = clashPairs();
    const auto clash = [&pairs](ZodiacSign z) {
        return ReferenceText::clashIndent.toString() + pairs.at(int(z));
    };
    using Z = ZodiacSign;
    // Each clash box is named after its sign's place in the cycle, Text10
    // for 鼠 to Text21 for 猪; the rows do not follow the cycle.
    return {{
        {u"Text9", 0, waveAndElementText()},
        {u"Text10", 1, clash(Z::Rat)},
        {u"Text11", 1, clash(Z::Ox)},
        {u"Text12", 1, clash(Z::Tiger)},
        {u"Text16", 1, clash(Z::Horse)},
        {u"Text17", 1, clash(Z::Goat)},
        {u"Text18", 1, clash(Z::Monkey)},
        {u"Text13", 2, clash(Z::Rabbit)},
        {u"Text14", 2, clash(Z::Dragon)},
        {u"Text15", 2, clash(Z::Snake)},
        {u"Text19", 2, clash(Z::Rooster)},
        {u"Text20", 2, clash(Z::Dog)},
        {u"Text21", 2, clash(Z::Pig)},
        {u"Text22", 3, signCodeText()},
    }};
}

} // namespace

const std::array<FixedBox, kFixedBoxCount> &fixedBoxes()
{
    static const std::array<FixedBox, kFixedBoxCount> boxes = buildBoxes();
    return boxes;
}

} // namespace ReferenceBoxes
