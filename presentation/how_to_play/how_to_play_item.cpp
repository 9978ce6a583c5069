/*
 * Fills one page of the pager: the layout fields bind its picture and text, and Initialize copies
 * an authored page into them.
 */
#include "presentation/how_to_play/how_to_play_item.h"

namespace Tessary::Presentation {

void HowToPlayItem::ReadLayoutFields(const Platform::LayoutFields& fields) {
  // A field that finds no component leaves the reference as it was.
  if (auto* image = fields.ComponentAt<Platform::Image>("image")) Img = image;
  if (auto* text = fields.ComponentAt<Platform::Text>("text")) Txt = text;
}

void HowToPlayItem::Initialize(const HowToPlayData* data) {
  if (data == nullptr) return;
  if (Platform::Image* image = Img.Get()) {
    image->SetSprite(data->Preview);
    // Without a picture the page is its text alone.
    image->sceneObject().SetActive(data->Preview != nullptr);
  }
  if (Platform::Text* text = Txt.Get()) text->SetText(data->Text);
}

}  // namespace Tessary::Presentation
