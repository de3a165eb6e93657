/*
 * Lays out a text with a font and copies the placed strokes into drawing entities, keeping for
 * each entity the index of its character.
 */
#include "tarvo3/text/font_text.h"

#include "host/zsf_font.h"

FontText SetTextWithFont(CZsfFont& font, const TextSettings& settings) {
    KernelLayoutFont source(font);
    FontText result;
    result.layout = LayOutText(source, settings.text,
                               {settings.kerning, settings.height, settings.letterSpacing});
    for (std::size_t i = 0; i < result.layout.chars.size(); ++i) {
        const PlacedChar& placed = result.layout.chars[i];
        // A character without strokes gets no entity, so entity and character indices can differ;
        // charOfEntity links them.
        if (placed.strokeCount == 0) continue;
        Shape& shape = result.entities.emplace_back();
        for (std::size_t s = placed.firstStroke; s < placed.firstStroke + placed.strokeCount; ++s) {
            T3Curve& curve = shape.emplace_back();
            for (const LayoutPoint& p : result.layout.strokes[s])
                curve.points.push_back({p.x, p.y});
        }
        result.charOfEntity.push_back(i);
    }
    return result;
}
