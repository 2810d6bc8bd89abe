// The pages of achievements, best scores and further games that a device would show over the game. Where the
// stand-in for its services draws them, they wear the partner screen's look: the menu's backdrop and banners,
// a title, and the rows on the speech bubble's panel, in the player's language.
#pragma once

#include "engine/onlineServices.h"
#include "screens/layer.h"
#include "screens/menuCatalogue.h"

namespace dravel {

class ServicePages final : public ServicePageArtist {
public:
  ServicePages(Services& services, const std::optional<MenuCatalogue>& menu);
  ~ServicePages();
  ServicePages(const ServicePages&) = delete;
  ServicePages& operator=(const ServicePages&) = delete;

  void showPage(const ServicePage& page) override;
  // A page belongs to the screen it was opened over, and goes with it.
  void close() { page_.reset(); }

private:
  void addRows(Layer& page, const std::vector<ServicePage::Row>& rows);

  Services& services_;
  const std::optional<MenuCatalogue>& menu_;
  std::unique_ptr<Layer> page_;
};

} // namespace dravel
