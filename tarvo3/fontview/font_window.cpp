/*
 * Ties one font catalogue to the widgets that show it. The filter text becomes a list of entry
 * indices for the grid, the grid reports its selection through selectionChanged, and from there
 * the detail view, the facts and the place button are filled. Coverage runs beside this, from the
 * combo box to the bar and the list of missing characters. A grid position leads to a character in
 * two steps, through Shown() and then Entries(), so both must belong to the font now open.
 */
#include "tarvo3/fontview/font_window.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QVBoxLayout>

#include "tarvo3/fontview/coverage_bar.h"
#include "tarvo3/fontview/glyph_detail_view.h"
#include "tarvo3/fontview/glyph_filter.h"
#include "tarvo3/fontview/glyph_grid.h"
#include "tarvo3/fontview/glyph_labels.h"
#include "tarvo3/texts/host_texts.h"

namespace {

// The order here is the order of the combo box's items: ShowCoverage uses the current index as an
// index into this array.
constexpr CharacterSet kSets[] = {CharacterSet::Ascii, CharacterSet::Gb2312Level1,
                                  CharacterSet::Gb2312Level2};

QString SetName(CharacterSet set) {
    return HostText(NameOf(set));
}

// Six significant digits without trailing zeros: 0.123456789 reads 0.123457 and 2.50 reads 2.5.
QString Number(double value) {
    return QString::number(value, 'g', 6);
}

}  // namespace

FontWindow::FontWindow(QWidget* parent)
    : QMainWindow(parent), m_catalogue(std::make_unique<FontCatalogue>()) {
    setObjectName(QStringLiteral("fontWindow"));
    setWindowTitle(HostText("Font"));
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(HostText("Filter:"), central));
    m_filter = new QLineEdit(central);
    m_filter->setObjectName(QStringLiteral("filter"));
    m_filter->setPlaceholderText(HostText("characters, codes or ranges: A-Z 0x4E00-0x9FFF"));
    m_filter->setClearButtonEnabled(true);
    top->addWidget(m_filter, 2);
    m_filterProblem = new QLabel(central);
    m_filterProblem->setStyleSheet(QStringLiteral("color: #b00000"));
    top->addWidget(m_filterProblem, 1);
    top->addWidget(new QLabel(HostText("Coverage of:"), central));
    m_setChoice = new QComboBox(central);
    m_setChoice->setObjectName(QStringLiteral("characterSet"));
    // The first item added makes the combo box choose index 0 and emit currentIndexChanged. The
    // signal is connected further down, so ShowCoverage does not run while m_missing is still
    // null.
    for (CharacterSet set : kSets) m_setChoice->addItem(SetName(set));
    top->addWidget(m_setChoice);
    m_bar = new CoverageBar(central);
    top->addWidget(m_bar, 2);
    layout->addLayout(top);

    auto* split = new QSplitter(Qt::Horizontal, central);
    // The grid keeps a reference to the catalogue object. OpenFont refills that same object
    // instead of replacing it, so the reference stays good from font to font.
    m_grid = new GlyphGrid(*m_catalogue, split);
    split->addWidget(m_grid);
    auto* side = new QWidget(split);
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    m_detail = new GlyphDetailView(side);
    sideLayout->addWidget(m_detail, 3);
    m_facts = new QLabel(side);
    m_facts->setObjectName(QStringLiteral("facts"));
    // Captions can hold characters such as '<'; with the label's default format a text that looks
    // like markup would be rendered as rich text.
    m_facts->setTextFormat(Qt::PlainText);
    m_facts->setWordWrap(true);
    m_facts->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_facts->setTextInteractionFlags(Qt::TextSelectableByMouse);
    sideLayout->addWidget(m_facts, 1);
    m_place = new QPushButton(HostText("&Place in drawing"), side);
    m_place->setObjectName(QStringLiteral("placeInDrawing"));
    m_place->setEnabled(false);
    sideLayout->addWidget(m_place);
    split->addWidget(side);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    layout->addWidget(split, 1);

    layout->addWidget(new QLabel(HostText("Missing from the set:"), central));
    m_missing = new QPlainTextEdit(central);
    m_missing->setObjectName(QStringLiteral("missing"));
    m_missing->setReadOnly(true);
    m_missing->setMaximumHeight(64);
    layout->addWidget(m_missing);
    setCentralWidget(central);

    // The handlers reach into the grid, the detail view and the labels, so they are connected once
    // all of these exist.
    connect(m_filter, &QLineEdit::textChanged, this, [this] { ApplyFilter(); });
    connect(m_setChoice, &QComboBox::currentIndexChanged, this, [this] { ShowCoverage(); });
    connect(m_place, &QPushButton::clicked, this, [this] { PlaceSelected(); });
    m_grid->selectionChanged = [this] { ShowSelected(); };
    resize(980, 680);
}

// m_catalogue is destroyed before the base class deletes the child widgets, so the central widget,
// and the grid in it, is deleted here by hand. The callback goes first because it captures this
// window.
FontWindow::~FontWindow() {
    // The grid refers to the catalogue until it is gone.
    m_grid->selectionChanged = nullptr;
    delete takeCentralWidget();
}

bool FontWindow::OpenFont(const std::string& path, std::string* error) {
    if (!m_catalogue->Open(path, error)) return false;
    // The grid still holds indices into the previous font's entries. Emptying it also drops the
    // selection, which SetShown would otherwise carry over by index: entry 5 of the old font would
    // become entry 5 of the new one, a different character perhaps.
    m_grid->SetShown({});
    m_grid->CatalogueChanged();
    const QString file = QFileInfo(QString::fromStdString(path)).fileName();
    setWindowTitle(QString::fromStdString(m_catalogue->Name()) + QStringLiteral(" (") + file +
                   QStringLiteral(") - ") + HostText("Font"));
    ApplyFilter();
    ShowCoverage();
    if (!m_grid->Shown().empty()) m_grid->Select(0);
    return true;
}

// Remembers the selection by character code, since a stored or removed character shifts the
// indices and positions after it. When the code is gone or filtered out, the selection made by
// OpenFont stands.
void FontWindow::Reload() {
    if (!m_catalogue->IsOpen()) return;
    std::optional<std::uint16_t> selected;
    if (const auto position = m_grid->Selected())
        selected = m_catalogue->Entries()[m_grid->Shown()[*position]].code;
    std::string error;
    if (!OpenFont(m_catalogue->Path(), &error) || !selected) return;
    const auto& shown = m_grid->Shown();
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (m_catalogue->Entries()[shown[i]].code == *selected) m_grid->Select(i);
}

// Parses into a fresh filter, so a text that is refused, such as "0x41-Z", leaves the grid as it
// was and shows just the reason.
void FontWindow::ApplyFilter() {
    GlyphFilter filter;
    std::string problem;
    const QString text = m_filter->text();
    if (!filter.Parse(text.toStdU16String(), &problem)) {
        m_filterProblem->setText(QString::fromStdString(problem));
        return;
    }
    m_filterProblem->clear();
    // Indices into Entries(), not codes, in the order of the entries.
    std::vector<std::size_t> shown;
    const auto& entries = m_catalogue->Entries();
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (filter.Matches(entries[i].code, entries[i].unit)) shown.push_back(i);
    m_grid->SetShown(std::move(shown));
    // SetShown keeps the selected character if it still passes; otherwise the first one shown
    // takes its place.
    if (!m_grid->Selected() && !m_grid->Shown().empty()) m_grid->Select(0);
    statusBar()->showMessage(
        HostText("%1 characters stored, %2 shown").arg(entries.size()).arg(m_grid->Shown().size()));
}

void FontWindow::ShowCoverage() {
    // currentIndex() is -1 when nothing is chosen; the first set then serves.
    const int index = std::max(0, m_setChoice->currentIndex());
    const CharacterSet set = kSets[index];
    const Coverage coverage = m_catalogue->CoverageOf(set);
    m_bar->SetCoverage(SetName(set), coverage);
    QString missing;
    // The characters are separated by blanks, so a missing blank has to be written in words to be
    // seen.
    for (char16_t ch : coverage.missing) {
        if (!missing.isEmpty()) missing += QLatin1Char(' ');
        missing += ch == u' ' ? HostText("(space)") : QString(QChar(ch));
    }
    m_missing->setPlainText(coverage.missing.empty() ? HostText("(none)") : missing);
}

// Runs after each Select and each SetShown of the grid, also when the selection stayed the same.
void FontWindow::ShowSelected() {
    const auto position = m_grid->Selected();
    if (!position) {
        m_detail->Clear();
        m_facts->clear();
        m_place->setEnabled(false);
        return;
    }
    const CatalogueEntry& entry = m_catalogue->Entries()[m_grid->Shown()[*position]];
    const auto glyph = m_catalogue->Glyph(entry.code);
    const CharSizeData& size = entry.size;
    // Without a sound glyph the view gets no strokes but still draws the lines of the cell.
    m_detail->Show(CellOf(m_catalogue->Head(), entry.code), glyph.value_or(std::vector<Stroke>{}),
                   size.fLeftSide, size.fRightSide);
    QString facts = CellCaption(entry) + QLatin1Char('\n');
    if (!entry.unit) facts += HostText("No character of the code page has this code.") + '\n';
    facts += HostText("Left side bearing %1, right side bearing %2, advance %3")
                 .arg(Number(size.fLeftSide), Number(size.fRightSide), Number(size.fAdvance)) +
             QLatin1Char('\n');
    facts += HostText("%1 strokes").arg(glyph ? glyph->size() : 0) + QLatin1Char('\n');
    const std::vector<KerningChar> pairs = m_catalogue->Pairs(entry.code);
    if (pairs.empty()) {
        facts += HostText("No kerning pairs");
    } else {
        facts += HostText("Kerning after:");
        for (const KerningChar& pair : pairs) {
            // A pair may name a previous character that has no entry. The caption is then made
            // from an entry that holds nothing but the code.
            CatalogueEntry previous;
            previous.code = pair.nPrevChar;
            if (const auto i = m_catalogue->IndexOf(pair.nPrevChar))
                previous = m_catalogue->Entries()[*i];
            facts += QStringLiteral("  ") + CellCaption(previous) + QStringLiteral(" ") +
                     Number(pair.fKerning);
        }
    }
    m_facts->setText(facts);
    // The handler is checked when the selection changes, so placeInDrawing should be set before a
    // font is opened; setting it later does not by itself enable the button.
    m_place->setEnabled(glyph && !glyph->empty() && placeInDrawing != nullptr);
}

// Reads the glyph anew from the catalogue instead of taking the detail view's strokes, which have
// been shifted by the left side bearing. Each stroke becomes one curve with its points in the same
// order.
void FontWindow::PlaceSelected() {
    const auto position = m_grid->Selected();
    if (!position || !placeInDrawing) return;
    const CatalogueEntry& entry = m_catalogue->Entries()[m_grid->Shown()[*position]];
    const auto glyph = m_catalogue->Glyph(entry.code);
    if (!glyph) return;
    std::vector<T3Curve> curves;
    for (const Stroke& stroke : *glyph) {
        T3Curve& curve = curves.emplace_back();
        for (const LayoutPoint& p : stroke) curve.points.push_back({p.x, p.y});
    }
    placeInDrawing(std::move(curves));
}
