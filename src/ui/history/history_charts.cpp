/*
 * Fills the history window's three charts from a list of administrations: the Total with severity
 * ranges, cut-off line and reliable-change markers; the subscales; and the two split scales on
 * their own axes. It also builds a text description of one scale's scores. Each fill function
 * first empties the chart so it can be refilled any number of times. It then builds a date axis
 * and a raw-score axis, adds the fixed lines and areas, and adds the score lines last. Every x
 * value comes from chartTime, milliseconds since the Unix epoch at local noon, so points, ranges
 * and axes share one scale.
 */
#include "ui/history/history_charts.h"

#include "services/date_display.h"
#include "ui/history/history_texts.h"
#include "ui/window_fonts.h"

#include <QAreaSeries>
#include <QChart>
#include <QDate>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QLocale>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>

namespace obrix::ui {

namespace {

// Milliseconds in a day, used for the time axis's margins and for chartTime's day arithmetic.
constexpr qint64 kDayMs = 24LL * 60 * 60 * 1000;

// Beyond these many administrations, point labels and then markers would only cover each other.
constexpr std::size_t kMostLabelledPoints = 40;
constexpr std::size_t kMostMarkedPoints = 200;

// The main window's colours: navy for the Total (its warning), red for the cut-off (its raw
// scores), and light tints for the severity ranges so the points stay readable over them.
const QColor kTotalColour(0, 0, 128);
const QColor kCutoffColour(255, 0, 0);
// Indexed by a band's position in history::kSeverityBands, so there is one colour for each of up
// to three bands.
const std::array<QColor, 3> kBandColours{QColor(0, 160, 0, 28), QColor(255, 170, 0, 36),
                                         QColor(220, 0, 0, 30)};
// Reliable change: green for a fall of the Total, purple (not the cut-off's red) for a rise.
const QColor kImprovedColour(0, 150, 0, 150);
const QColor kDeterioratedColour(150, 0, 170, 150);
// Indexed like splitScaleTable and like the axes array in fillSplitScaleChart: the first colour
// goes with the left-hand axis's scale, the second with the right-hand one.
const std::array<QColor, 2> kSplitColours{QColor(0, 0, 128), QColor(170, 110, 0)};
// Indexed by subscale position, so scoring::kScaleCount - 1 subscales must not exceed these six
// colours.
const std::array<QColor, 6> kSubscaleColours{QColor(0, 0, 255),   QColor(200, 0, 0),
                                             QColor(0, 130, 0),   QColor(150, 0, 150),
                                             QColor(170, 110, 0), QColor(0, 140, 150)};

// The table's name is taken with an explicit length, so it need not be null-terminated; index must
// be below scoring::kScaleCount, and the last index is the Total.
QString scaleName(std::size_t index) {
    return QString::fromUtf8(scoring::scaleTable()[index].name.data(),
                             static_cast<qsizetype>(scoring::scaleTable()[index].name.size()));
}

// The time range shown: the administrations' dates with a margin, at least a day either side.
std::pair<qint64, qint64> timeRange(const std::vector<history::Administration>& administrations) {
    // With nothing to show, the range is the last thirty days up to a day after today, so the axis
    // still has a valid, non-empty range.
    if (administrations.empty()) {
        const QDate now = QDate::currentDate();
        const qint64 today = chartTime({now.year(), now.month(), now.day()});
        return {today - 30 * kDayMs, today + kDayMs};
    }
    const qint64 first = chartTime(administrations.front().date);
    const qint64 last = chartTime(administrations.back().date);
    // The front and back are taken as the earliest and latest dates. Two administrations 100 days
    // apart get a margin of 100 * kDayMs / 20, five days, on each side; a single administration
    // has first equal to last, so the one-day minimum gives a range two days wide.
    const qint64 margin = std::max(kDayMs, (last - first) / 20);
    return {first - margin, last + margin};
}

// Removes every series and axis, so a refill does not add axes beside those of the previous fill.
void clear(QChart& chart) {
    chart.removeAllSeries();
    for (QAbstractAxis* axis : chart.axes())
        chart.removeAxis(axis);
}

// Animation is off so that a refill is drawn at once in its final state.
void setUp(QChart& chart, const QString& title) {
    QFont font = windowFont();
    font.setBold(true);
    chart.setTitle(title);
    chart.setTitleFont(font);
    chart.legend()->setFont(windowFont());
    chart.setAnimationOptions(QChart::NoAnimation);
}

// Labels are whole numbers, and the tick count includes both ends: top 72 with 7 ticks labels
// every 12, and top 12 with 7 ticks labels every 2.
QValueAxis* scoreAxis(int top, int ticks, const QString& title) {
    auto* score = new QValueAxis;
    score->setRange(0, top);
    score->setTickCount(ticks);
    score->setLabelFormat(QStringLiteral("%d"));
    score->setTitleText(title);
    score->setTitleFont(windowFont());
    score->setLabelsFont(windowFont());
    return score;
}

// A time axis and a value axis from 0 to top, attached to the chart.
std::pair<QDateTimeAxis*, QValueAxis*> addAxes(QChart& chart,
                                               const std::vector<history::Administration>& list,
                                               int top, int ticks, int timeTicks) {
    // The chart takes ownership of the axis when it is added below.
    auto* time = new QDateTimeAxis;
    time->setFormat(services::dateDisplayFormat());
    time->setTitleText(QStringLiteral("Date of test"));
    time->setTitleFont(windowFont());
    time->setLabelsFont(windowFont());
    time->setTickCount(timeTicks);
    // The same range that the horizontal lines are drawn across, so they span exactly the visible
    // width.
    const auto [from, to] = timeRange(list);
    time->setRange(QDateTime::fromMSecsSinceEpoch(from), QDateTime::fromMSecsSinceEpoch(to));
    QValueAxis* score = scoreAxis(top, ticks, QStringLiteral("Raw score"));
    chart.addAxis(time, Qt::AlignBottom);
    chart.addAxis(score, Qt::AlignLeft);
    return {time, score};
}

// The series is added before its axes are attached, because attachAxis works only on a series that
// is already in the chart.
void attach(QChart& chart, QAbstractSeries* series, QDateTimeAxis* time, QValueAxis* score) {
    chart.addSeries(series);
    series->attachAxis(time);
    series->attachAxis(score);
}

// A horizontal line across the whole time range.
QLineSeries* level(double value, qint64 from, qint64 to) {
    // Two points at the ends of the range; x is the chartTime milliseconds value as a double.
    auto* line = new QLineSeries;
    line->append(static_cast<double>(from), value);
    line->append(static_cast<double>(to), value);
    return line;
}

QLineSeries* scoreSeries(const std::vector<history::Administration>& list, const QString& name,
                         const QColor& colour) {
    auto* series = new QLineSeries;
    series->setName(name);
    series->setColor(colour);
    series->setMarkerSize(5);
    // Above kMostMarkedPoints administrations, only the line is drawn.
    series->setPointsVisible(list.size() <= kMostMarkedPoints);
    return series;
}

// The points go in with one replace after the series has its axes: the chart lays a series out
// again on every attachment, which for thousands of points is what takes the time.
template <typename Score>
void setPointsBy(QXYSeries& series, const std::vector<history::Administration>& list, Score score) {
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(list.size()));
    for (const history::Administration& administration : list)
        points.append(
            QPointF(static_cast<double>(chartTime(administration.date)), score(administration)));
    series.replace(points);
}

void setPoints(QXYSeries& series, const std::vector<history::Administration>& list,
               std::size_t scale) {
    // Each point's y value is that scale's raw score for the administration.
    setPointsBy(series, list,
                [scale](const history::Administration& a) { return a.scales[scale].raw(); });
}

// The administrations whose Total changed reliably from the first, one way, as larger markers
// under the Total's line.
void addChangeMarkers(QChart& chart, const std::vector<history::Administration>& list,
                      history::ReliableChange change, const QColor& colour, QDateTimeAxis* time,
                      QValueAxis* score) {
    // Markers sit at the Total's value. Improvement is drawn as circles and deterioration as
    // rectangles, so the two differ by shape as well as colour. Like setPointsBy, the points go in
    // with one replace after the series is attached.
    auto* markers = new QScatterSeries;
    markers->setName(reliableChangeMarkerName(change));
    markers->setColor(colour);
    markers->setBorderColor(colour);
    markers->setMarkerShape(change == history::ReliableChange::Improved
                                ? QScatterSeries::MarkerShapeCircle
                                : QScatterSeries::MarkerShapeRectangle);
    markers->setMarkerSize(15);
    attach(chart, markers, time, score);
    QList<QPointF> points;
    for (const history::Administration& administration : list)
        if (administration.reliableChangeFromFirst == change)
            points.append(QPointF(static_cast<double>(chartTime(administration.date)),
                                  administration.total()));
    markers->replace(points);
}

} // namespace

// The Julian day number is turned into days since 1970-01-01 and then into milliseconds, and the
// UTC offset is subtracted. For example, day 2440589 gives one day plus twelve hours minus the
// offset; with an offset of one hour that is eleven o'clock UTC, which is noon locally. The offset
// is read on the first call only and reused for the rest of the process.
qint64 chartTime(const records::CalendarDate& date) {
    // Local noon, with the zone's offset taken once: asking the time zone for every point is
    // what makes thousands of points slow, and noon stays on its day whatever a summer-time
    // change does to the offset.
    static const qint64 offsetMs = QDateTime::currentDateTime().offsetFromUtc() * 1000LL;
    constexpr qint64 kUnixEpochJulianDay = 2440588;
    return (QDate(date.year, date.month, date.day).toJulianDay() - kUnixEpochJulianDay) * kDayMs +
           kDayMs / 2 - offsetMs;
}

// Any value other than Improved gets the deterioration name.
QString reliableChangeMarkerName(history::ReliableChange change) {
    return change == history::ReliableChange::Improved
               ? QStringLiteral("Reliable improvement from first")
               : QStringLiteral("Reliable deterioration from first");
}

QString cutoffName() {
    // The legend name of the Total chart's dashed cut-off line, with history::kClinicalCutoff
    // filled in.
    return QStringLiteral("Cut-off %1 (Zendaro et al. 2002)").arg(history::kClinicalCutoff);
}

QString severityBandName(const history::SeverityBand& band) {
    // A band named Mild with lowest 10 and highest 20 would give "Mild 10–20", joined by an en
    // dash.
    return QStringLiteral("%1 %2\u2013%3")
        .arg(QString::fromUtf8(band.name.data(), static_cast<qsizetype>(band.name.size())))
        .arg(band.lowest)
        .arg(band.highest);
}

void fillTotalChart(QChart& chart, const std::vector<history::Administration>& administrations) {
    clear(chart);
    setUp(chart, QStringLiteral("Total raw score (severity ranges: Marrowby et al. 2020)"));
    // The score axis runs from 0 to 72, the Total's range, with 7 ticks, and the time axis has 5
    // ticks.
    const auto [time, score] = addAxes(chart, administrations, 72, 7, 5);
    const auto [from, to] = timeRange(administrations);

    // Scores are whole numbers, so each range is drawn to the half-point between its figures.
    for (std::size_t b = 0; b < history::kSeverityBands.size(); ++b) {
        const history::SeverityBand& band = history::kSeverityBands[b];
        // A band from 10 to 20 is drawn from 9.5 to 20.5, so it meets a next band starting at 21
        // at 20.5 with no gap. The outer ends stay on the axis limits of 0 and 72.
        const double lower = band.lowest == 0 ? 0.0 : band.lowest - 0.5;
        const double upper = band.highest == 72 ? 72.0 : band.highest + 0.5;
        QLineSeries* top = level(upper, from, to);
        QLineSeries* bottom = level(lower, from, to);
        // The area is filled between the upper and lower edge lines.
        auto* area = new QAreaSeries(top, bottom);
        // An area series does not own its edges.
        top->setParent(area);
        bottom->setParent(area);
        area->setName(severityBandName(band));
        area->setColor(kBandColours[b]);
        area->setBorderColor(Qt::transparent);
        attach(chart, area, time, score);
    }

    // Added after the bands, so the dashed line is drawn over their tints.
    QLineSeries* cutoff = level(history::kClinicalCutoff, from, to);
    cutoff->setName(cutoffName());
    cutoff->setPen(QPen(kCutoffColour, 1.5, Qt::DashLine));
    attach(chart, cutoff, time, score);

    // The markers are added before the Total's line, so the line is drawn over them.
    addChangeMarkers(chart, administrations, history::ReliableChange::Improved, kImprovedColour,
                     time, score);
    addChangeMarkers(chart, administrations, history::ReliableChange::Deteriorated,
                     kDeterioratedColour, time, score);

    // scoring::kScaleCount - 1 is the Total's index in the scale table.
    QLineSeries* total =
        scoreSeries(administrations, scaleName(scoring::kScaleCount - 1), kTotalColour);
    total->setPen(QPen(kTotalColour, 2));
    // Each label shows only the point's y value, the raw Total, and labels are dropped above
    // kMostLabelledPoints administrations.
    total->setPointLabelsVisible(administrations.size() <= kMostLabelledPoints);
    total->setPointLabelsFormat(QStringLiteral("@yPoint"));
    total->setPointLabelsFont(windowFont());
    // Without this, labels on points near the top of the axis would be cut off at the plot's edge.
    total->setPointLabelsClipping(false);
    attach(chart, total, time, score);
    // Points are set only after attach, as setPointsBy explains.
    setPoints(*total, administrations, scoring::kScaleCount - 1);
}

void fillSubscaleChart(QChart& chart, const std::vector<history::Administration>& administrations) {
    clear(chart);
    setUp(chart, QStringLiteral("Subscale raw scores"));
    // Subscale scores run from 0 to 12, and there are 3 date ticks.
    const auto [time, score] = addAxes(chart, administrations, 12, 7, 3);
    // s + 1 < kScaleCount skips the last scale, the Total, which has its own chart.
    for (std::size_t s = 0; s + 1 < scoring::kScaleCount; ++s) {
        QLineSeries* series = scoreSeries(administrations, scaleName(s), kSubscaleColours[s]);
        attach(chart, series, time, score);
        setPoints(*series, administrations, s);
    }
}

void fillSplitScaleChart(QChart& chart,
                         const std::vector<history::Administration>& administrations) {
    clear(chart);
    setUp(chart, QStringLiteral("OCD scale and Hoarding Disorder subscale, %1")
                     .arg(fromUtf8(history::kQuillane2015)));
    // The left-hand axis runs from 0 to 60, and its generic "Raw score" title is replaced with the
    // OCD scale's name.
    const auto [time, ocdAxis] = addAxes(chart, administrations, 60, 7, 3);
    ocdAxis->setTitleText(fromUtf8(history::splitScaleInfo(history::SplitScale::Ocd).name));
    // The subscale on its own axis, 0 to 12 against 0 to 60, so that both fill the height.
    const history::SplitScaleInfo& hoarding =
        history::splitScaleInfo(history::SplitScale::HoardingDisorder);
    // The axis runs from 0 to the subscale's highest score, with the same 7 ticks as the left-hand
    // axis, so the gridlines coincide.
    QValueAxis* hoardingAxis = scoreAxis(hoarding.highest, 7, fromUtf8(hoarding.shortName));
    chart.addAxis(hoardingAxis, Qt::AlignRight);
    const auto [from, to] = timeRange(administrations);
    // Indexed by position in splitScaleTable; this pairs entry 0 with the OCD axis and entry 1
    // with the hoarding axis, so kSplitScaleCount must be 2 in that order.
    const std::array<QValueAxis*, 2> axes{ocdAxis, hoardingAxis};
    // All cut-off lines go in before any score line, so the scores are drawn above them.
    for (std::size_t s = 0; s < history::kSplitScaleCount; ++s) {
        const history::SplitScaleInfo& info = history::splitScaleTable()[s];
        QLineSeries* cutoff = level(info.cutoff, from, to);
        cutoff->setName(splitCutoffName(info));
        cutoff->setPen(QPen(kSplitColours[s], 1.2, Qt::DashLine));
        attach(chart, cutoff, time, axes[s]);
    }
    for (std::size_t s = 0; s < history::kSplitScaleCount; ++s) {
        const history::SplitScaleInfo& info = history::splitScaleTable()[s];
        QLineSeries* series = scoreSeries(administrations, fromUtf8(info.name), kSplitColours[s]);
        series->setPen(QPen(kSplitColours[s], 2));
        attach(chart, series, time, axes[s]);
        // The lambda holds info by reference; info refers into splitScaleTable and is only used
        // while setPointsBy runs.
        setPointsBy(*series, administrations,
                    [&info](const history::Administration& a) { return a.split[info.scale]; });
    }
}

// Returns on the first series with that name. The result is null if no series has the name, or if
// that series is not a QLineSeries; later series are not searched.
QLineSeries* seriesNamed(const QChart& chart, const QString& name) {
    for (QAbstractSeries* series : chart.series())
        if (series->name() == name)
            return qobject_cast<QLineSeries*>(series);
    return nullptr;
}

// Produces one sentence with the count, the first and last dates, the scale's name and every date
// with its raw score. For example, two administrations give "2 administrations from A to B. Total
// by date: A: 30; B: 25."
QString chartDescription(const std::vector<history::Administration>& administrations,
                         std::size_t scaleIndex) {
    if (administrations.empty())
        return QStringLiteral("No administrations.");
    // The default locale and dateDisplayFormat, the same ones the table uses for its dates.
    const QLocale locale;
    const auto shown = [&](const records::CalendarDate& date) {
        return locale.toString(QDate(date.year, date.month, date.day),
                               services::dateDisplayFormat());
    };
    QStringList scores;
    for (const history::Administration& administration : administrations)
        scores.append(QStringLiteral("%1: %2")
                          .arg(shown(administration.date))
                          .arg(administration.scales[scaleIndex].raw()));
    // The multi-argument arg fills %2 to %5 in one pass, so a date or name containing a percent
    // marker is not substituted again.
    return QStringLiteral("%1 administrations from %2 to %3. %4 by date: %5.")
        .arg(administrations.size())
        .arg(shown(administrations.front().date), shown(administrations.back().date),
             scaleName(scaleIndex), scores.join(QStringLiteral("; ")));
}

} // namespace obrix::ui
