/*
 * Shows a slot record on the canvas and passes pointer input to the one LayoutCreator, which
 * handles selection and movement. Without a creator, input only updates the drag flag.
 */
#include "tools/layout_editor/layout_card.h"

#include "tools/layout_editor/layout_creator.h"

namespace Tessary::Controller {

void LayoutCard::Init(std::shared_ptr<CardPositionInfo> info) {
  CardInfo = std::move(info);
  UpdateInfo();
}

void LayoutCard::UpdateInfo() {
  if (Info && CardInfo) Info->SetText(CardInfo->ToInterpolatedFormat());
}

void LayoutCard::Select() {
  if (Selected) Selected->SetActive(true);
}

void LayoutCard::Deselect() {
  if (Selected) Selected->SetActive(false);
}

void LayoutCard::SetPreviewMode(bool state) {
  if (ContentGroup) ContentGroup->SetAlpha(state ? 0.0f : 1.0f);
}

void LayoutCard::OnBeginDrag(Platform::PointerEventData&) {
  // Set before the creator is looked up, so a click arriving during the drag is ignored in either
  // case.
  _isDragging = true;
  LayoutCreator* creator = LayoutCreator::Instance();
  if (creator == nullptr) return;
  // A first drag only selects, so a card is never moved by a slip of the pointer.
  if (IsSelected())
    creator->SetTransport(this);
  else
    creator->SelectCard(this);
}

void LayoutCard::OnEndDrag(Platform::PointerEventData&) {
  if (LayoutCreator* creator = LayoutCreator::Instance()) creator->ResetTransport();
  _isDragging = false;
}

void LayoutCard::OnPointerClick(Platform::PointerEventData&) {
  if (_isDragging) return;
  if (LayoutCreator* creator = LayoutCreator::Instance()) creator->SelectCard(this);
}

// Only references to parts of the cloned object are moved over. CardInfo still points at the
// original's slot record, so a clone needs Init before it can edit its own.
void LayoutCard::RemapReferences(const Platform::CloneMap& map) {
  Img = map.Remap(Img);
  ContentGroup = map.Remap(ContentGroup);
  Selected = map.Remap(Selected);
  Info = map.Remap(Info);
}

}  // namespace Tessary::Controller
