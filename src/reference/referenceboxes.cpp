/*
 * Builds the texts of the reference window's fixed boxes and its title from ReferenceText lines
 * and the year's tables. Each multi-line text is built as a list of lines and then joined, with
 * lineEnd after every line. fixedBoxes also tags each text with its object name and layout row,
 * for the window to place.
 */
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
    // Unlike QStringList::join, the last line also gets lineEnd, so every text ends in a line
    // break.
    for (const QString &line : lines)
        text.append(line).append(ReferenceText::lineEnd);
    return text;
}

QStringList elementLines(const NumberTables &tables)
{
    using namespace ReferenceText;
    // Any other year builds each line as lead, element name and tail, then the members in the
    // order membersOf returns them, joined by single spaces.
    if (tables.year() == NumberTables::kEditionYear)
        return {metalLine.toString(), woodLine.toString(), waterLine.toString(),
                fireLine.toString(), earthLine.toString()};
    QStringList lines;
    for (Element element :
         {Element::Metal, Element::Wood, Element::Water, Element::Fire, Element::Earth}) {
        QStringList members;
        for (LottoNumber n : tables.membersOf(NumberCategory::element(element)))
            members.append(numberText(n));
        lines.append(elementLineLead.toString()
                         .append(elementName(element))
                         .append(elementLineTail)
                         .append(members.join(u' ')));
    }
    return lines;
}

QString waveAndElementText(const NumberTables &tables)
{
    using namespace ReferenceText;
    QStringList lines{redWaveLine.toString(), blueWaveLine.toString(), greenWaveLine.toString()};
    lines += elementLines(tables);
    // The empty string becomes a blank line between the element lines and the two cycle lines once
    // joinLines adds its line break.
    lines += {QString(), generationLead.toString() + elementGeneration().join(u' '),
              overcomingLead.toString() + elementOvercoming().join(u' ')};
    return joinLines(lines);
}

// "鼠(子):神偷、叛贼", three to a line.
QString signCodeText()
{
    constexpr int perLine = 3;
    QStringList text{ReferenceText::signCodeHeading.toString()};
    QStringList line;
    for (ZodiacSign z : kAllSigns) {
        // signBranches holds one character per sign, so the sign's place in the cycle indexes it.
        line.append(signCharacter(z) + u'(' + ReferenceText::signBranches.at(int(z)) + u"):"_s +
                    listedSignCode(z));
        // A line is appended only when it holds perLine entries, so each line of the text carries
        // three signs.
        if (line.size() == perLine) {
            text.append(line.join(ReferenceText::signCodeSeparator));
            line.clear();
        }
    }
    return joinLines(text);
}

} // namespace

std::array<FixedBox, kFixedBoxCount> fixedBoxes(const NumberTables &tables)
{
    // clashPairs is indexed by the sign's place in the cycle, and each entry is indented by
    // clashIndent.
    const QStringList pairs = clashPairs();
    const auto clash = [&pairs](ZodiacSign z) {
        return ReferenceText::clashIndent.toString() + pairs.at(int(z));
    };
    using Z = ZodiacSign;
    // Each clash box is named after its sign's place in the cycle, Text10
    // for 鼠 to Text21 for 猪; the rows do not follow the cycle.
    return {{
        {u"Text9", 0, waveAndElementText(tables)},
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

QString title(const NumberTables &tables)
{
    return ReferenceText::titleLead.toString()
        .append(QString::number(tables.year()))
        .append(ReferenceText::titleTail);
}

} // namespace ReferenceBoxes
