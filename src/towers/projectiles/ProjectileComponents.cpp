/*
 * Ties the projectile, beam, area effect and helper component classes to the text names the
 * component registry knows them by. A single function makes one Register call per class, passing
 * the class as the template argument and its name as a string. The includes above it are needed
 * because each class must be declared where it is registered. Each string here matches its class's
 * identifier exactly, while the grouping into arrows, beams, cannons, balls and silk is only for
 * reading.
 */
#include "towers/projectiles/ProjectileComponents.h"

#include "platform/Templates.h"
#include "towers/projectiles/Arrow.h"
#include "towers/projectiles/ArrowFariosArcherSkill.h"
#include "towers/projectiles/ArrowPointer.h"
#include "towers/projectiles/ArrowPointerStraight.h"
#include "towers/projectiles/Axit.h"
#include "towers/projectiles/AxitBall.h"
#include "towers/projectiles/BallArineSkill.h"
#include "towers/projectiles/BallElectricTower.h"
#include "towers/projectiles/BallGhidorad.h"
#include "towers/projectiles/BallIceTower.h"
#include "towers/projectiles/BallThrowDamager.h"
#include "towers/projectiles/BallVermando.h"
#include "towers/projectiles/BlackCloud.h"
#include "towers/projectiles/Bullet.h"
#include "towers/projectiles/BulletCowboy.h"
#include "towers/projectiles/BurnBall.h"
#include "towers/projectiles/BurnNode.h"
#include "towers/projectiles/Cannon.h"
#include "towers/projectiles/CannonBouncing.h"
#include "towers/projectiles/DamagerBall.h"
#include "towers/projectiles/FlightFacing.h"
#include "towers/projectiles/GhostPinett.h"
#include "towers/projectiles/HoleTowerPoint.h"
#include "towers/projectiles/IceCannonBall.h"
#include "towers/projectiles/IceDamager.h"
#include "towers/projectiles/Icicle.h"
#include "towers/projectiles/Laser.h"
#include "towers/projectiles/LaserShoot.h"
#include "towers/projectiles/Lava.h"
#include "towers/projectiles/Lightning.h"
#include "towers/projectiles/LightningDamager.h"
#include "towers/projectiles/LightningElectric.h"
#include "towers/projectiles/LightningHellFire.h"
#include "towers/projectiles/ProjectileSources.h"
#include "towers/projectiles/RockGolem.h"
#include "towers/projectiles/RocketChase.h"
#include "towers/projectiles/RocketChaseSeparateBouncingCannon.h"
#include "towers/projectiles/RocketPointer.h"
#include "towers/projectiles/RocketTwisted.h"
#include "towers/projectiles/Rocket_Bloon_Skill.h"
#include "towers/projectiles/RootsPinett.h"
#include "towers/projectiles/SecretBox.h"
#include "towers/projectiles/ShotEffect.h"
#include "towers/projectiles/SkullPinett.h"
#include "towers/projectiles/Slash.h"
#include "towers/projectiles/SnowBall.h"
#include "towers/projectiles/SpiderSilk.h"
#include "towers/projectiles/SpiderSilkRope.h"
#include "towers/projectiles/SpiderSilkSkill.h"
#include "towers/projectiles/Tornado.h"
#include "towers/projectiles/Vines.h"
#include "towers/projectiles/WhalesBall.h"
#include "towers/projectiles/WizardBall.h"
#include "towers/projectiles/WizardBeam.h"

namespace lw {

// A new component needs both its header above and a line here. The type and the string are written
// separately and the compiler doesn't compare them, so a misspelt or copied name still builds.
// Renaming a class likewise leaves its registered name as it was until the string is changed too.
void RegisterProjectileComponents() {
    // Not a shot but the per-scene holder of shot templates. Its own Instance also adds it from
    // code when the scene has none, so it works without being placed in a scene by hand.
    ComponentRegistry::Register<ProjectileSources>("ProjectileSources");
    ComponentRegistry::Register<ShotEffect>("ShotEffect");
    ComponentRegistry::Register<FlightFacing>("FlightFacing");
    ComponentRegistry::Register<Arrow>("Arrow");
    ComponentRegistry::Register<ArrowPointer>("ArrowPointer");
    ComponentRegistry::Register<ArrowPointerStraight>("ArrowPointerStraight");
    ComponentRegistry::Register<ArrowFariosArcherSkill>("ArrowFariosArcherSkill");
    // Lightning, lasers and fields.
    ComponentRegistry::Register<Lightning>("Lightning");
    ComponentRegistry::Register<LightningDamager>("LightningDamager");
    ComponentRegistry::Register<LightningElectric>("LightningElectric");
    // Its base, BeamShot, leaves OnClipEvent and OnClipComplete pure virtual, so it can't be
    // created by itself and has no entry here. The base's line and clipAnimator fields are still
    // described, through the ReflectBase call in this class's Reflect.
    ComponentRegistry::Register<LightningHellFire>("LightningHellFire");
    ComponentRegistry::Register<Laser>("Laser");
    ComponentRegistry::Register<LaserShoot>("LaserShoot");
    ComponentRegistry::Register<IceDamager>("IceDamager");
    ComponentRegistry::Register<Lava>("Lava");
    ComponentRegistry::Register<BurnBall>("BurnBall");
    ComponentRegistry::Register<BurnNode>("BurnNode");
    ComponentRegistry::Register<BlackCloud>("BlackCloud");
    ComponentRegistry::Register<Tornado>("Tornado");
    // This class and WizardGhost have no header of their own name in the list above; their
    // declarations come in through one of the other includes.
    ComponentRegistry::Register<WizardChicken>("WizardChicken");
    ComponentRegistry::Register<WizardGhost>("WizardGhost");
    // Cannons and rockets.
    ComponentRegistry::Register<Cannon>("Cannon");
    // RockGolem derives from Cannon yet needs its own entry, because an entry names one concrete
    // class. Its Reflect adds rockSeparateSource and separate to the Cannon fields, and a plain
    // Cannon has neither.
    ComponentRegistry::Register<RockGolem>("RockGolem");
    // RocketChaseSeparateBouncingCannon looks for exactly this component on the bombs it spawns
    // and gives up when it isn't there.
    ComponentRegistry::Register<CannonBouncing>("CannonBouncing");
    // Registered as a usable rocket in its own right, although it also serves as a base: its
    // OnCollision is virtual and its ReflectBase is a template that derived rockets can reuse for
    // their own fields.
    ComponentRegistry::Register<RocketChase>("RocketChase");
    ComponentRegistry::Register<RocketChaseSeparateBouncingCannon>("RocketChaseSeparateBouncingCannon");
    ComponentRegistry::Register<RocketPointer>("RocketPointer");
    ComponentRegistry::Register<RocketTwisted>("RocketTwisted");
    ComponentRegistry::Register<Rocket_Bloon_Skill>("Rocket_Bloon_Skill");
    ComponentRegistry::Register<IceCannonBall>("IceCannonBall");
    ComponentRegistry::Register<SecretBox>("SecretBox");
    // Balls and bullets.
    ComponentRegistry::Register<WizardBall>("WizardBall");
    ComponentRegistry::Register<BallElectricTower>("BallElectricTower");
    ComponentRegistry::Register<WhalesBall>("WhalesBall");
    ComponentRegistry::Register<Bullet>("Bullet");
    ComponentRegistry::Register<BulletCowboy>("BulletCowboy");
    ComponentRegistry::Register<DamagerBall>("DamagerBall");
    ComponentRegistry::Register<BallIceTower>("BallIceTower");
    ComponentRegistry::Register<BallArineSkill>("BallArineSkill");
    ComponentRegistry::Register<BallThrowDamager>("BallThrowDamager");
    ComponentRegistry::Register<BallVermando>("BallVermando");
    ComponentRegistry::Register<SkullPinett>("SkullPinett");
    ComponentRegistry::Register<GhostPinett>("GhostPinett");
    ComponentRegistry::Register<AxitBall>("AxitBall");
    ComponentRegistry::Register<Axit>("Axit");
    ComponentRegistry::Register<BallGhidorad>("BallGhidorad");
    // Silk, slashes, icicles and snowballs.
    ComponentRegistry::Register<Slash>("Slash");
    ComponentRegistry::Register<SnowBall>("SnowBall");
    ComponentRegistry::Register<SpiderSilk>("SpiderSilk");
    ComponentRegistry::Register<SpiderSilkRope>("SpiderSilkRope");
    ComponentRegistry::Register<SpiderSilkSkill>("SpiderSilkSkill");
    ComponentRegistry::Register<Icicle>("Icicle");
    ComponentRegistry::Register<RootsPinett>("RootsPinett");
    ComponentRegistry::Register<HoleTowerPoint>("HoleTowerPoint");
    ComponentRegistry::Register<Vines>("Vines");
}

} // namespace lw
