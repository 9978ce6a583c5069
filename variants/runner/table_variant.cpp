/*
 * Keeps the playable variants in one list that Register fills and Find and Names read, and gives
 * the default answers for the hooks a variant may leave alone. A variant has to be registered
 * before it can be looked up, and the list keeps the order of first registration.
 */
#include "variants/runner/table_variant.h"

namespace Tessary::Runner {

namespace {

std::vector<std::unique_ptr<TableVariant>>& Registered() {
  // Built on first use, so a Register call made during static initialisation still finds a live
  // list.
  static std::vector<std::unique_ptr<TableVariant>> variants;
  return variants;
}

}  // namespace

Platform::Status TableVariant::PrepareDeal(const TableParts&, std::string_view) const { return Platform::Status::Ok(); }

Platform::Status TableVariant::CheckSettings(const TableSettings& settings) const {
  if (settings.cells) return Platform::Status::Fail(std::string(Name()) + " has no free cells");
  if (!settings.difficulty.empty()) return Platform::Status::Fail(std::string(Name()) + " has no difficulty setting");
  return Platform::Status::Ok();
}

Platform::Status TableVariant::TapSlot(const TableParts&, int) const {
  return Platform::Status::Fail("this table has no layout slots");
}

void TableVariants::Register(std::unique_ptr<TableVariant> variant) {
  auto& variants = Registered();
  for (auto& each : variants) {
    if (each->Name() == variant->Name()) {
      // The newcomer takes over the slot and the old variant is destroyed, so a pointer Find gave
      // out for it dangles.
      each = std::move(variant);
      return;
    }
  }
  variants.push_back(std::move(variant));
}

const TableVariant* TableVariants::Find(std::string_view name) {
  for (const auto& each : Registered())
    if (each->Name() == name) return each.get();
  return nullptr;
}

std::string TableVariants::Names() {
  std::string names;
  for (const auto& each : Registered()) names += (names.empty() ? "" : ", ") + std::string(each->Name());
  return names;
}

}  // namespace Tessary::Runner
