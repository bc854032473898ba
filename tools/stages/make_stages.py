#!/usr/bin/env python3
"""Writes the generated normal stages from the table of stages below: for
each stage its map (`content/stages/map<N>.json`: roads with their lanes,
tower points, hero points, camera bounds), its wave table
(`content/waves/normal<N>.json`), its victory rewards
(`content/rewards/victory<N>.json`, by the rule of `rewards()`), its map and
preview templates (`templates/Map<N>.json`, `templates/MapPreview<N>.json`),
its name and description in English and French (`localization/Content.tsv`)
and its place in the lists of `content/ResourcesData.json`; then it asks the
art generator (tools/art/make_sprites.py) for the stage's backdrop, which the
preview shows too. The victory rewards of the stages before them follow the
same rule and are written too.

    tools/stages/make_stages.py            # writes every generated stage
    tools/stages/make_stages.py --check    # exits 1 when a written file differs

Tower points are placed by rule, not by hand: off the roads (1.6 to 2.4
from a ground road's centre line, wider for wider roads), clear of the sky
roads and the hero points, 2.4 apart, inside the frame that the HUD leaves
free at 16:9 and 4:3, each where it reaches the most road the points
before it leave uncovered. A stage whose set piece is made by hand is left
out of the table; the generator never touches its files.
"""
import json
import math
import os
import subprocess
import sys

import progression

HERE = os.path.dirname(os.path.abspath(__file__))
# The runs' planner samples roads the way the points are chosen here.
sys.path.insert(0, os.path.join(HERE, "..", "scripts"))

from make_stage_runs import road_samples  # noqa: E402

ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))
CONTENT = os.path.join(ASSETS, "content")

# What a tower point keeps to: the frame the HUD leaves free at the opening
# view of both screens (the hero slots down the left, the counters along the
# top, the item bar and wave calls at the edges), its distance to a ground
# road's edge and to the next point, and the reach it is chosen by.
FRAME_X = (-4.8, 8.6)
FRAME_Y = (-5.0, 4.0)
# On a 4:3 screen the hero slots cover the left edge from y = -6.3 to 1.2 up
# to x = -6.5; a road coming out from under them shows its wave call just
# past that edge, and a point keeps this far from the call.
HERO_SLOTS = (-6.5, (-6.3, 1.2))
CALL_GAP = 2.4
# On a 16:9 screen the item bar covers the bottom middle (|x| < 4, y < -4.6):
# a point there keeps its ring above it.
ITEM_BAR = (5.4, -3.4)
ROAD_GAP = (0.6, 1.4)
SKY_GAP = 1.6
HERO_GAP = 1.6
POINT_GAP = 2.4
REACH = 3.2
GRID = 0.2


def flip_y(points, flip):
    return [[x, -y if flip else y] for x, y in points]


# The road layouts: (name, type, radius, lanes, waypoints) rows, every road
# from the left edge to the exit on the right.
LAYOUTS = {
    # One road that bends twice through the middle.
    "bend": [("Road0", "road", 1.0, 3, [[-11.5, 4], [-6.5, 4], [-3, 0.5], [0, -2.5], [4, -2.5], [7, 0.5],
                                         [11.5, 0.5]])],
    # One road in a long zigzag: the same crowd passes the middle points twice.
    "zigzag": [("Road0", "road", 1.0, 3, [[-11.5, -4.5], [-5.5, -4.5], [-3, 2.5], [1.5, 2.5], [4, -2.5],
                                           [8, -2.5], [11.5, 0]])],
    # Two roads from the upper and lower left that meet before the exit.
    "fork": [("Road0", "road", 1.0, 3, [[-11.5, 5], [-6, 5], [-2, 2], [2.5, 0], [6, 0], [11.5, -1]]),
             ("Road1", "road", 1.0, 3, [[-11.5, -5], [-6, -5], [-2, -2], [2.5, 0], [6, 0], [11.5, -1]])],
    # The fork with a sky road along the top for the flyers.
    "forksky": [("Road0", "road", 1.0, 3, [[-11.5, 4], [-6, 4], [-2, 1.5], [2.5, -0.5], [6, -0.5],
                                            [11.5, -1.5]]),
                ("Road1", "road", 1.0, 3, [[-11.5, -5.5], [-6, -5.5], [-2, -3], [2.5, -0.5], [6, -0.5],
                                            [11.5, -1.5]]),
                ("Sky0", "air", 0.6, 3, [[-11.5, 6.5], [-4, 5.5], [3, 3.5], [8, 1], [11.5, -1.5]])],
    # One broad road of five lanes.
    "wide": [("Road0", "road", 1.6, 5, [[-11.5, 1], [-6, 1.5], [-2, -0.5], [2, 1], [6, 0], [11.5, 0]])],
    # Three roads from the left that meet in the middle.
    "three": [("Road0", "road", 1.0, 3, [[-11.5, 6], [-7, 6], [-3, 3.5], [1, 0.5], [6, 0.5], [11.5, 0.5]]),
              ("Road1", "road", 1.0, 3, [[-11.5, 0.5], [-7, 0.5], [-3, 0.5], [1, 0.5], [6, 0.5], [11.5, 0.5]]),
              ("Road2", "road", 1.0, 3, [[-11.5, -5.5], [-7, -5.5], [-3, -3], [1, 0.5], [6, 0.5],
                                          [11.5, 0.5]])],
    # One road with three bends: the middle points watch two of them.
    "snake": [("Road0", "road", 1.0, 3, [[-11.5, -1], [-7, -1], [-5, 3], [-1, 3], [1.5, -2.5], [5, -2.5],
                                          [7.5, 1.5], [11.5, 1.5]])],
    # One road that parts round a mesa and joins again before the exit.
    "split": [("Road0", "road", 1.0, 3, [[-11.5, 0.5], [-7.5, 0.5], [-4, 4], [3, 4], [6.5, 0.5], [11.5, 0.5]]),
              ("Road1", "road", 1.0, 3, [[-11.5, 0.5], [-7.5, 0.5], [-4, -3.5], [3, -3.5], [6.5, 0.5],
                                          [11.5, 0.5]])],
    # Two roads side by side that never meet, each to an exit of its own.
    "twin": [("Road0", "road", 1.0, 3, [[-11.5, 4.5], [-5, 4.5], [-1, 1.8], [11.5, 1.8]]),
             ("Road1", "road", 1.0, 3, [[-11.5, -4.5], [-5, -4.5], [-1, -2.2], [11.5, -2.2]])],
}

# The enemy kinds the waves name (see assets/README.md for their figures).
WALKER, RUNNER, BRUTE, BAT, SHIELD, SWARM, WARLORD = "enemy0", "enemy1", "enemy2", "enemy3", "enemy4", "enemy5", "enemy6"

# The generated stages. `waves`: one string a wave, groups "kind*count"
# (and "@r" for the road index at the normal and hard levels). `points`:
# how many tower points the map gets. A stand-in keeps the number of its
# stage in the lists until its set piece is made by hand.
# Stages 15 (the MachineOctopus's bay) and 20 (Ghidorad2's fields) are
# made by hand and left out; their rows, files and runs are their own.
STAGES = [
    dict(stage=12, layout="bend", flip=False, points=9,
         name=("Bramble Bend", "Le Coude des Ronces"),
         describe=("One road winds twice through the brambles. Make every bend count.",
                   "Une seule route serpente deux fois dans les ronces. Faites compter chaque virage."),
         waves=["enemy0*8", "enemy0*8 enemy1*6", "enemy14*5 enemy0*8", "enemy4*5 enemy1*8", "enemy15*3 enemy0*9",
                "enemy16*3 enemy17*3 enemy1*9", "enemy2*3 enemy0*12", "enemy18*3 enemy14*6 enemy1*9",
                "enemy2*3 enemy15*3 enemy16*3 enemy0*12"]),
    dict(stage=13, layout="fork", flip=False, points=10,
         name=("Miller's Fork", "La Fourche du Meunier"),
         describe=("Two roads meet at the mill. Split your towers, then hold the shared stretch.",
                   "Deux routes se rejoignent au moulin. Partagez vos tours, puis tenez le tronçon commun."),
         waves=["enemy0*5@0", "enemy1*6@1", "enemy20*3 enemy0*5", "enemy19*2 enemy1*6", "enemy21*3 enemy0*6",
                "enemy22*1 enemy23*1 enemy0*6", "enemy19*2 enemy20*3 enemy1*6", "enemy2*2 enemy21*3 enemy0*8",
                "enemy22*2 enemy23*2 enemy19*2 enemy0*8"]),
    dict(stage=14, layout="forksky", flip=False, points=10,
         name=("Kestrel Ridge", "La Crête du Faucon"),
         describe=("Flyers follow the ridge while the crowds take both roads below.",
                   "Les volants suivent la crête pendant que les foules prennent les deux routes d'en bas."),
         waves=["enemy0*6@0", "enemy3*4", "enemy1*6@1", "enemy5*6 enemy0*4", "enemy40*2 enemy0*6",
                "enemy41*2 enemy3*4 enemy1*4", "enemy46*3 enemy0*6", "enemy2*2 enemy5*6 enemy0*6",
                "enemy51*2 enemy40*2 enemy3*4 enemy1*6", "enemy2*3 enemy41*2 enemy5*6 enemy0*8"]),
    dict(stage=16, layout="zigzag", flip=True, points=10,
         name=("Switchback Hill", "La Colline en Lacets"),
         describe=("The road doubles back on itself. The towers in the middle see it twice.",
                   "La route revient sur elle-même. Les tours du milieu la voient deux fois."),
         waves=["enemy0*9", "enemy1*9 enemy0*4", "enemy42*2 enemy0*7", "enemy43*2 enemy1*7", "enemy47*2 enemy0*7",
                "enemy48*3 enemy1*7", "enemy44*1 enemy0*9", "enemy10*1 enemy42*2 enemy1*9",
                "enemy45*1 enemy43*2 enemy0*9", "enemy44*1 enemy47*2 enemy48*3 enemy1*9"]),
    dict(stage=17, layout="three", flip=False, points=9,
         name=("Three Wells", "Les Trois Puits"),
         describe=("Three roads meet at the wells. Find the point that sees them all.",
                   "Trois routes se rejoignent aux puits. Trouvez le point qui les voit toutes."),
         waves=["enemy0*5@0", "enemy1*6@1", "enemy4*3@2 enemy0*4", "enemy14*4 enemy1*6", "enemy16*2 enemy17*2 enemy0*6",
                "enemy2*2 enemy1*8", "enemy15*2 enemy18*2 enemy0*8", "enemy20*3 enemy19*2 enemy1*8",
                "enemy2*2 enemy22*1 enemy23*1 enemy0*8", "enemy44*1 enemy15*2 enemy16*2 enemy1*10"]),
    dict(stage=18, layout="forksky", flip=True, points=10,
         name=("Crow's Pass", "Le Col des Corbeaux"),
         describe=("The flocks darken the sky road. Keep some arrows for them.",
                   "Les nuées assombrissent la route du ciel. Gardez des flèches pour elles."),
         waves=["enemy3*2", "enemy0*5@0 enemy5*2", "enemy1*6@1", "enemy3*2 enemy5*3 enemy0*4", "enemy50*2 enemy1*5",
                "enemy51*2 enemy0*5", "enemy2*1 enemy3*3 enemy1*5", "enemy50*2 enemy5*5 enemy0*5",
                "enemy45*1 enemy3*3 enemy1*5", "enemy2*2 enemy51*2 enemy5*5 enemy0*6"]),
    dict(stage=19, layout="wide", flip=True, points=10,
         name=("Iron Causeway", "La Chaussée de Fer"),
         describe=("A broad road of five lanes, and no mercy from here on.",
                   "Une large route de cinq voies, et plus de pitié à partir d'ici."),
         waves=["enemy0*6", "enemy1*8", "enemy4*3 enemy0*5", "enemy30*1 enemy1*6", "enemy31*1 enemy0*6",
                "enemy2*1 enemy29*5 enemy1*5", "enemy44*1 enemy4*2 enemy0*5", "enemy30*1 enemy31*1 enemy29*5",
                "enemy2*2 enemy47*2 enemy0*6", "enemy44*1 enemy30*1 enemy29*5 enemy1*6"]),
    dict(stage=21, layout="bend", flip=True, points=9,
         name=("Dry Gulch", "Le Ravin Sec"),
         describe=("The canyons begin. The road is the only shade; the crowds know it.",
                   "Les canyons commencent. La route est la seule ombre ; les foules le savent."),
         waves=["enemy0*12", "enemy1*14", "enemy14*5 enemy0*9", "enemy4*5 enemy1*12", "enemy16*3 enemy17*3 enemy0*9",
                "enemy2*3 enemy1*14", "enemy18*3 enemy15*3 enemy0*12", "enemy2*3 enemy14*5 enemy1*14"]),
    dict(stage=22, layout="fork", flip=True, points=10,
         name=("Red Mesa", "La Mesa Rouge"),
         describe=("Two trails cross the mesa and meet at the well.",
                   "Deux pistes traversent la mesa et se rejoignent au puits."),
         waves=["enemy0*10@0", "enemy1*12@1", "enemy19*3 enemy0*10", "enemy20*4 enemy1*12", "enemy21*4 enemy0*10",
                "enemy22*2 enemy23*2 enemy1*12", "enemy2*3 enemy19*3 enemy0*12", "enemy44*1 enemy20*4 enemy1*12",
                "enemy2*3 enemy22*2 enemy23*2 enemy21*4 enemy0*12"]),
    dict(stage=23, layout="zigzag", flip=False, points=9,
         name=("Serpent Canyon", "Le Canyon du Serpent"),
         describe=("The canyon road winds like a snake. Hold the turns.",
                   "La route du canyon ondule comme un serpent. Tenez les virages."),
         waves=["enemy0*10", "enemy1*12", "enemy40*3 enemy0*8", "enemy41*3 enemy1*10", "enemy46*4 enemy0*10",
                "enemy42*3 enemy43*2 enemy1*10", "enemy44*1 enemy0*12", "enemy47*3 enemy48*4 enemy1*12",
                "enemy45*1 enemy44*1 enemy42*3 enemy0*12"]),
    dict(stage=24, layout="three", flip=False, points=9,
         name=("Sandstone Crossing", "Le Carrefour de Grès"),
         describe=("Three trails out of the dunes meet at the crossing. Spread wide, then close in.",
                   "Trois pistes sorties des dunes se croisent au carrefour. Déployez-vous, puis resserrez."),
         waves=["enemy0*8@0", "enemy1*9@1", "enemy4*5@2 enemy0*6", "enemy2*3 enemy1*9",
                "enemy14*5 enemy16*3 enemy0*8", "enemy19*3 enemy20*4 enemy1*9", "enemy44*1 enemy15*3 enemy0*10",
                "enemy45*1 enemy22*2 enemy23*2 enemy1*11", "enemy2*4 enemy44*1 enemy18*3 enemy0*12",
                "enemy44*2 enemy45*1 enemy19*3 enemy1*13"]),
    # Stage 25 is Pinett's, laid out by hand round the boss's lair: not here.
    dict(stage=26, layout="snake", flip=False, points=10,
         name=("Sunscar Trail", "La Piste du Soleil Brûlant"),
         describe=("The trail bends three times under the sun. Each bend is a place to stand.",
                   "La piste tourne trois fois sous le soleil. Chaque virage est un endroit où tenir."),
         waves=["enemy0*12", "enemy1*14", "enemy14*6 enemy0*10", "enemy4*5 enemy1*12", "enemy16*4 enemy17*3 enemy0*10",
                "enemy2*3 enemy1*14", "enemy15*3 enemy18*3 enemy0*12", "enemy10*1 enemy14*6 enemy1*12",
                "enemy2*3 enemy16*4 enemy15*3 enemy0*12"]),
    dict(stage=27, layout="forksky", flip=False, points=10,
         name=("Vulture Rock", "Le Rocher des Vautours"),
         describe=("The vultures keep to the sky road above the two trails. Spare some arrows for them.",
                   "Les vautours suivent la route du ciel au-dessus des deux pistes. Gardez des flèches pour eux."),
         waves=["enemy0*8@0", "enemy3*4", "enemy1*10@1", "enemy5*6 enemy0*6", "enemy50*2 enemy1*8",
                "enemy51*2 enemy3*4 enemy0*6", "enemy2*2 enemy5*6 enemy1*8", "enemy50*2 enemy51*2 enemy0*8",
                "enemy44*1 enemy3*4 enemy5*6 enemy1*10"]),
    dict(stage=28, layout="split", flip=False, points=10,
         name=("Parting Mesa", "La Mesa Partagée"),
         describe=("The road parts round the mesa and joins again. Cover both halves.",
                   "La route se partage autour de la mesa et se rejoint. Couvrez les deux moitiés."),
         waves=["enemy0*10@0", "enemy1*12@1", "enemy19*3 enemy0*10", "enemy20*5 enemy1*10", "enemy21*4 enemy0*10",
                "enemy22*2 enemy23*2 enemy1*12", "enemy40*3 enemy41*3 enemy0*10", "enemy2*3 enemy19*3 enemy1*12",
                "enemy44*1 enemy21*4 enemy20*5 enemy0*12"]),
    dict(stage=29, layout="zigzag", flip=True, points=10,
         name=("Rattlesnake Steps", "Les Marches du Crotale"),
         describe=("The steps climb back and forth. The towers in the middle see the crowds twice.",
                   "Les marches montent en lacets. Les tours du milieu voient les foules deux fois."),
         waves=["enemy0*12", "enemy1*14", "enemy42*3 enemy0*10", "enemy43*3 enemy1*12", "enemy46*4 enemy0*12",
                "enemy47*3 enemy48*4 enemy1*12", "enemy44*1 enemy42*3 enemy0*12", "enemy45*1 enemy43*3 enemy1*14",
                "enemy2*3 enemy47*3 enemy48*4 enemy0*12", "enemy44*1 enemy45*1 enemy46*4 enemy1*14"]),
    dict(stage=30, layout="three", flip=True, points=9,
         name=("Three Buttes", "Les Trois Buttes"),
         describe=("Three trails wind between the buttes to one gap. The bravest win finer gear here.",
                   "Trois pistes serpentent entre les buttes jusqu'à une seule brèche. Les plus braves y gagnent un meilleur équipement."),
         waves=["enemy0*8@0", "enemy1*10@1", "enemy4*5@2 enemy0*6", "enemy14*5 enemy1*10", "enemy29*6 enemy0*8",
                "enemy30*1 enemy31*1 enemy1*10", "enemy2*3 enemy16*3 enemy0*10", "enemy44*1 enemy29*6 enemy1*10",
                "enemy30*1 enemy31*1 enemy15*3 enemy0*12", "enemy2*3 enemy44*1 enemy18*3 enemy1*12"]),
    dict(stage=31, layout="twin", flip=False, points=10,
         name=("Twin Arroyos", "Les Arroyos Jumeaux"),
         describe=("Two dry riverbeds run side by side and never meet. Each needs its own guard.",
                   "Deux lits de rivière à sec courent côte à côte sans jamais se rejoindre. Chacun veut sa propre garde."),
         waves=["enemy0*8@0", "enemy1*10@1", "enemy14*5@0 enemy0*6@1", "enemy17*4@1 enemy1*8@0", "enemy19*3 enemy0*8",
                "enemy20*5 enemy21*3 enemy1*8", "enemy2*2 enemy16*3 enemy0*10", "enemy22*2 enemy23*2 enemy1*10",
                "enemy44*1 enemy15*3 enemy18*3 enemy0*10"]),
    dict(stage=32, layout="forksky", flip=True, points=10,
         name=("Dust Devil Pass", "Le Col des Tourbillons"),
         describe=("Whirlwinds carry the flocks over the pass while the crowds climb both trails.",
                   "Les tourbillons portent les nuées au-dessus du col pendant que les foules gravissent les deux pistes."),
         waves=["enemy3*3", "enemy0*8@0 enemy5*2", "enemy1*10@1", "enemy40*2 enemy3*3 enemy0*6",
                "enemy41*2 enemy5*4 enemy1*8", "enemy50*2 enemy51*2 enemy0*8", "enemy2*1 enemy3*3 enemy1*10",
                "enemy46*3 enemy5*4 enemy0*8", "enemy45*1 enemy50*2 enemy51*2 enemy3*2 enemy1*8"]),
    dict(stage=33, layout="snake", flip=True, points=8,
         name=("Scorpion Coil", "Les Anneaux du Scorpion"),
         describe=("The road coils like a scorpion's tail. Hold the turns and watch for the sting.",
                   "La route s'enroule comme la queue d'un scorpion. Tenez les virages et gare au dard."),
         waves=["enemy0*12", "enemy1*14", "enemy29*6 enemy0*10", "enemy42*3 enemy1*12", "enemy30*1 enemy14*6 enemy0*10",
                "enemy47*3 enemy17*4 enemy1*12", "enemy31*1 enemy43*3 enemy0*12", "enemy44*1 enemy29*6 enemy1*12",
                "enemy45*1 enemy30*1 enemy42*3 enemy0*12", "enemy2*3 enemy44*1 enemy31*1 enemy1*14"]),
    dict(stage=34, layout="wide", flip=True, points=10,
         name=("Salt Flat Highway", "La Grand-Route du Sel"),
         describe=("Five lanes across the salt flat, and no cover for anyone.",
                   "Cinq voies à travers le désert de sel, et aucun abri pour personne."),
         waves=["enemy0*14", "enemy1*16", "enemy4*6 enemy0*10", "enemy2*3 enemy1*12", "enemy15*3 enemy16*4 enemy0*12",
                "enemy47*3 enemy48*5 enemy1*12", "enemy44*1 enemy4*5 enemy0*12", "enemy30*1 enemy31*1 enemy29*6",
                "enemy2*3 enemy45*1 enemy19*3 enemy1*14", "enemy44*2 enemy47*3 enemy0*14"]),
    dict(stage=35, layout="fork", flip=False, points=10,
         name=("Coyote Junction", "L'Embranchement du Coyote"),
         describe=("Two trails meet at the old water tower. The crowds come in packs.",
                   "Deux pistes se rejoignent au vieux château d'eau. Les foules viennent en meutes."),
         waves=["enemy0*10@0", "enemy1*12@1", "enemy14*6 enemy0*10", "enemy20*5 enemy1*10", "enemy16*4 enemy17*4 enemy0*10",
                "enemy21*4 enemy19*3 enemy1*12", "enemy2*3 enemy18*3 enemy0*12", "enemy22*2 enemy23*2 enemy15*3 enemy1*12",
                "enemy44*1 enemy45*1 enemy14*6 enemy0*12", "enemy2*3 enemy44*1 enemy19*3 enemy20*5 enemy1*14"]),
    dict(stage=36, layout="split", flip=True, points=9,
         name=("Hollow Butte", "La Butte Creuse"),
         describe=("The road splits round the hollow butte. What goes in on one side comes out on both.",
                   "La route se sépare autour de la butte creuse. Ce qui entre d'un côté ressort des deux."),
         waves=["enemy0*12@0", "enemy1*10@1", "enemy40*3 enemy0*10", "enemy41*3 enemy1*9", "enemy46*4 enemy0*10",
                "enemy42*3 enemy43*2 enemy1*9", "enemy10*1 enemy47*2 enemy0*12", "enemy44*1 enemy48*4 enemy1*9",
                "enemy45*1 enemy42*2 enemy40*3 enemy0*10", "enemy2*1 enemy44*1 enemy43*2 enemy1*10"]),
    dict(stage=37, layout="bend", flip=False, points=9,
         name=("Bleached Bones", "Les Os Blanchis"),
         describe=("One road past the bones of those who came before. Make every bend count.",
                   "Une seule route passe les os de ceux qui sont venus avant. Faites compter chaque virage."),
         waves=["enemy0*12", "enemy1*14", "enemy14*6 enemy4*4 enemy0*8", "enemy29*6 enemy1*12",
                "enemy15*3 enemy17*4 enemy0*10", "enemy30*1 enemy19*3 enemy1*12", "enemy2*3 enemy18*3 enemy0*12",
                "enemy44*1 enemy31*1 enemy29*6", "enemy45*1 enemy16*4 enemy15*3 enemy1*14",
                "enemy2*3 enemy44*1 enemy30*1 enemy0*14"]),
    dict(stage=38, layout="twin", flip=True, points=10,
         name=("Sister Canyons", "Les Canyons Sœurs"),
         describe=("Two canyons, two exits, and the crowds split evenly between them.",
                   "Deux canyons, deux sorties, et les foules se partagent également entre eux."),
         waves=["enemy0*8@0", "enemy1*8@1", "enemy42*2@0 enemy0*5@1", "enemy43*2@1 enemy1*6@0",
                "enemy46*3 enemy0*6", "enemy47*2 enemy48*3 enemy1*6", "enemy2*1 enemy40*2 enemy0*8",
                "enemy44*1 enemy41*2 enemy1*8", "enemy45*1 enemy42*2 enemy43*2 enemy0*8",
                "enemy44*1 enemy2*1 enemy47*2 enemy1*8"]),
    dict(stage=39, layout="three", flip=False, points=9,
         name=("Sandstorm Gate", "La Porte des Tempêtes"),
         describe=("Three trails out of the storm meet at the gate. Spread wide, then close in.",
                   "Trois pistes sorties de la tempête se rejoignent à la porte. Déployez-vous, puis resserrez."),
         waves=["enemy0*10@0", "enemy1*9@1", "enemy4*4@2 enemy0*8", "enemy2*2 enemy1*9", "enemy19*3 enemy20*4 enemy0*10",
                "enemy42*3 enemy43*2 enemy1*9", "enemy29*5 enemy30*1 enemy0*10", "enemy44*1 enemy15*2 enemy1*10",
                "enemy45*1 enemy22*2 enemy23*2 enemy0*10", "enemy2*2 enemy44*1 enemy31*1 enemy47*2 enemy1*10",
                "enemy44*1 enemy18*3 enemy0*12"]),
    dict(stage=40, layout="wide", flip=False, points=11,
         name=("Sunscar Rim", "Le Rebord du Soleil Brûlant"),
         describe=("The broad road to the canyons' rim. Beyond it lies the next land; first, hold.",
                   "La large route vers le rebord des canyons. Au-delà s'étend la terre suivante ; d'abord, tenez."),
         waves=["enemy0*14", "enemy1*16", "enemy4*6 enemy14*6 enemy0*8", "enemy2*3 enemy1*14",
                "enemy16*4 enemy17*4 enemy0*12", "enemy29*6 enemy30*1 enemy1*12", "enemy42*3 enemy43*3 enemy0*12",
                "enemy44*1 enemy47*3 enemy48*5 enemy1*12", "enemy45*1 enemy31*1 enemy19*3 enemy0*14",
                "enemy2*3 enemy44*1 enemy15*3 enemy1*14", "enemy44*2 enemy45*1 enemy30*1 enemy31*1 enemy0*14"]),
    # The third world: the frost, from stage 41 (the enemies' stage factor
    # starts again from 1.03 there), every layout and every family mixed in
    # crowds that grow to the last stage.
    dict(stage=41, layout="bend", flip=False, points=9,
         name=("Frostbite Bend", "Le Coude de l'Engelure"),
         describe=("The frost starts here. One road bends twice through the drifts; make every bend count.",
                   "Le gel commence ici. Une seule route tourne deux fois entre les congères ; faites compter chaque virage."),
         waves=["enemy29*4 enemy30*2 enemy0*12", "enemy4*4 enemy27*4 enemy1*9", "enemy16*4 enemy18*2 enemy0*12",
                "enemy30*4 enemy1*12", "enemy27*4 enemy0*13", "enemy14*5 enemy15*3 enemy1*13",
                "enemy2*2 enemy31*5 enemy29*3 enemy0*13", "enemy45*1 enemy25*5 enemy1*13",
                "enemy10*1 enemy15*5 enemy16*3 enemy0*14", "enemy2*2 enemy31*5 enemy29*3 enemy1*14"]),
    dict(stage=42, layout="fork", flip=False, points=10,
         name=("Icefall Fork", "La Fourche de la Cascade Gelée"),
         describe=("Two roads come down past the frozen falls and meet below them.",
                   "Deux routes descendent le long de la cascade gelée et se rejoignent en contrebas."),
         waves=["enemy0*12@0", "enemy1*12@1", "enemy26*4 enemy25*2 enemy0*12", "enemy15*4 enemy1*12",
                "enemy47*4 enemy40*2 enemy0*13", "enemy27*5 enemy1*13", "enemy10*1 enemy18*5 enemy14*3 enemy0*13",
                "enemy2*2 enemy43*5 enemy40*3 enemy1*13", "enemy44*1 enemy25*5 enemy0*14",
                "enemy2*2 enemy18*5 enemy1*14"]),
    dict(stage=43, layout="snake", flip=False, points=10,
         name=("Hoarfrost Coil", "Les Lacets du Givre"),
         describe=("The road coils three times through the white pines. Each bend is a place to stand.",
                   "La route fait trois lacets entre les pins blancs. Chaque virage est un endroit où tenir."),
         waves=["enemy15*4 enemy17*2 enemy0*12", "enemy26*4 enemy27*2 enemy1*12", "enemy31*4 enemy29*2 enemy0*12",
                "enemy17*4 enemy18*2 enemy1*12", "enemy26*4 enemy27*2 enemy0*13", "enemy29*5 enemy31*3 enemy1*13",
                "enemy45*1 enemy17*5 enemy18*3 enemy0*13", "enemy2*2 enemy27*5 enemy1*13",
                "enemy2*2 enemy30*5 enemy29*3 enemy0*14", "enemy2*2 enemy14*5 enemy1*14"]),
    dict(stage=44, layout="forksky", flip=False, points=10,
         name=("Snowhawk Ridge", "La Crête de l'Épervier des Neiges"),
         describe=("Flyers ride the cold wind over the ridge while the crowds take both roads below.",
                   "Les volants suivent le vent froid au-dessus de la crête pendant que les foules prennent les deux routes d'en bas."),
         waves=["enemy0*12@0", "enemy1*12@1", "enemy43*4 enemy41*2 enemy50*3 enemy0*12", "enemy29*4 enemy1*12",
                "enemy14*4 enemy18*2 enemy3*3 enemy0*13", "enemy40*5 enemy41*3 enemy1*13",
                "enemy2*2 enemy31*5 enemy50*3 enemy0*13", "enemy45*1 enemy18*5 enemy17*3 enemy1*13",
                "enemy45*1 enemy42*5 enemy40*3 enemy50*3 enemy0*14", "enemy2*2 enemy31*5 enemy29*3 enemy1*14"]),
    dict(stage=45, layout="split", flip=False, points=10,
         name=("Glacier Split", "La Fente du Glacier"),
         describe=("The road parts round a tongue of ice and joins again. Cover both halves.",
                   "La route se partage autour d'une langue de glace et se rejoint. Couvrez les deux moitiés."),
         waves=["enemy0*12@0", "enemy1*12@1", "enemy21*4 enemy19*2 enemy0*12", "enemy26*4 enemy1*12",
                "enemy29*4 enemy0*13", "enemy22*5 enemy19*3 enemy1*13", "enemy2*2 enemy25*5 enemy26*3 enemy0*13",
                "enemy2*2 enemy30*5 enemy31*3 enemy1*13", "enemy44*1 enemy23*5 enemy19*3 enemy0*14",
                "enemy44*1 enemy26*5 enemy27*3 enemy1*14"]),
    dict(stage=46, layout="zigzag", flip=False, points=9,
         name=("Rime Steps", "Les Marches de Givre"),
         describe=("The icy steps climb back and forth. The towers in the middle see the crowds twice.",
                   "Les marches glacées montent en lacets. Les tours du milieu voient les foules deux fois."),
         waves=["enemy18*4 enemy0*13", "enemy4*4 enemy29*4 enemy31*2 enemy1*10", "enemy46*4 enemy41*2 enemy0*13",
                "enemy18*4 enemy1*13", "enemy29*4 enemy0*14", "enemy40*5 enemy48*3 enemy1*14",
                "enemy2*2 enemy16*5 enemy14*3 enemy0*14", "enemy45*1 enemy29*5 enemy31*3 enemy1*14",
                "enemy2*2 enemy46*5 enemy42*3 enemy0*15", "enemy45*1 enemy17*5 enemy1*15"]),
    dict(stage=47, layout="twin", flip=False, points=10,
         name=("Twin Floes", "Les Banquises Jumelles"),
         describe=("Two frozen channels run side by side and never meet. Each needs its own guard.",
                   "Deux chenaux gelés courent côte à côte sans jamais se rejoindre. Chacun veut sa propre garde."),
         waves=["enemy0*13@0", "enemy1*13@1", "enemy23*4 enemy22*2 enemy0*13", "enemy27*4 enemy26*2 enemy1*13",
                "enemy16*4 enemy18*2 enemy0*14", "enemy22*5 enemy1*14", "enemy2*2 enemy27*5 enemy25*3 enemy0*14",
                "enemy2*2 enemy14*5 enemy1*14", "enemy10*1 enemy21*5 enemy22*3 enemy0*15",
                "enemy10*1 enemy25*5 enemy26*3 enemy1*15"]),
    dict(stage=48, layout="three", flip=False, points=9,
         name=("Three Cairns", "Les Trois Cairns"),
         describe=("Three trails marked by cairns meet in the snow. Spread wide, then close in.",
                   "Trois pistes marquées de cairns se rejoignent dans la neige. Déployez-vous, puis resserrez."),
         waves=["enemy0*13@0", "enemy1*13@1", "enemy0*13@2", "enemy46*5 enemy47*3 enemy1*13",
                "enemy27*5 enemy26*3 enemy0*14", "enemy18*6 enemy15*4 enemy1*14", "enemy47*6 enemy48*4 enemy0*14",
                "enemy44*1 enemy26*6 enemy25*4 enemy1*14", "enemy44*1 enemy14*6 enemy17*4 enemy0*15",
                "enemy10*1 enemy41*6 enemy48*4 enemy1*15", "enemy44*1 enemy27*7 enemy0*15"]),
    dict(stage=49, layout="wide", flip=False, points=10,
         name=("Frozen Causeway", "La Chaussée Gelée"),
         describe=("Five lanes of packed snow, and the crowds fill every one.",
                   "Cinq voies de neige tassée, et les foules les remplissent toutes."),
         waves=["enemy14*5 enemy16*3 enemy0*13", "enemy27*5 enemy1*13", "enemy19*5 enemy0*13",
                "enemy16*5 enemy15*3 enemy1*13", "enemy26*5 enemy27*3 enemy0*14", "enemy19*6 enemy23*4 enemy1*14",
                "enemy18*6 enemy15*4 enemy0*14", "enemy10*1 enemy27*6 enemy26*4 enemy1*14",
                "enemy2*2 enemy21*6 enemy22*4 enemy0*15", "enemy2*2 enemy15*6 enemy1*15",
                "enemy2*2 enemy26*7 enemy27*5 enemy0*15"]),
    dict(stage=50, layout="forksky", flip=True, points=10,
         name=("Blizzard Pass", "Le Col du Blizzard"),
         describe=("The blizzard carries the flocks over the pass while the crowds climb both roads.",
                   "Le blizzard porte les nuées au-dessus du col pendant que les foules gravissent les deux routes."),
         waves=["enemy0*13@0", "enemy1*13@1", "enemy20*5 enemy22*3 enemy50*4 enemy0*13",
                "enemy29*5 enemy31*3 enemy1*13", "enemy26*5 enemy25*3 enemy3*4 enemy0*14",
                "enemy20*6 enemy21*4 enemy1*14", "enemy29*6 enemy30*4 enemy50*4 enemy0*14",
                "enemy2*2 enemy25*6 enemy1*14", "enemy2*2 enemy21*6 enemy23*4 enemy51*4 enemy0*15",
                "enemy10*1 enemy29*6 enemy31*4 enemy1*15", "enemy2*2 enemy26*7 enemy27*5 enemy51*4 enemy0*15"]),
    dict(stage=51, layout="bend", flip=True, points=9,
         name=("Pinefrost Hollow", "Le Creux des Pins Givrés"),
         describe=("One road winds down into the hollow under frosted pines. Hold the bends.",
                   "Une seule route descend dans le creux sous les pins givrés. Tenez les virages."),
         waves=["enemy20*5 enemy23*3 enemy0*14", "enemy4*5 enemy42*5 enemy48*3 enemy1*10", "enemy17*5 enemy18*3 enemy0*14",
                "enemy22*5 enemy23*3 enemy1*14", "enemy46*5 enemy47*3 enemy0*15", "enemy16*6 enemy18*4 enemy1*15",
                "enemy21*6 enemy22*4 enemy0*15", "enemy2*3 enemy42*6 enemy43*4 enemy1*15",
                "enemy10*1 enemy14*6 enemy0*16", "enemy2*3 enemy21*6 enemy19*4 enemy1*16",
                "enemy45*1 enemy44*1 enemy47*7 enemy48*5 enemy0*16"]),
    dict(stage=52, layout="split", flip=True, points=9,
         name=("Cracked Lake", "Le Lac Fendu"),
         describe=("The road parts round the frozen lake. What goes in on one shore comes out on both.",
                   "La route se sépare autour du lac gelé. Ce qui entre sur une rive ressort des deux."),
         waves=["enemy0*14@0", "enemy1*14@1", "enemy46*5 enemy43*3 enemy0*14", "enemy26*5 enemy1*14",
                "enemy14*5 enemy15*3 enemy0*15", "enemy41*6 enemy48*4 enemy1*15", "enemy26*6 enemy25*4 enemy0*15",
                "enemy2*3 enemy16*6 enemy17*4 enemy1*15", "enemy2*3 enemy40*6 enemy46*4 enemy0*16",
                "enemy44*1 enemy26*6 enemy25*4 enemy1*16", "enemy45*1 enemy44*1 enemy14*7 enemy15*5 enemy0*16"]),
    dict(stage=53, layout="zigzag", flip=True, points=10,
         name=("Avalanche Switchbacks", "Les Lacets de l'Avalanche"),
         describe=("The road zigzags down the avalanche slope. The middle points watch it twice.",
                   "La route descend en zigzag la pente de l'avalanche. Les points du milieu la voient deux fois."),
         waves=["enemy46*5 enemy47*3 enemy0*14", "enemy22*5 enemy23*3 enemy1*14", "enemy30*5 enemy31*3 enemy0*14",
                "enemy43*5 enemy47*3 enemy1*14", "enemy19*5 enemy0*15", "enemy29*6 enemy30*4 enemy1*15",
                "enemy47*6 enemy41*4 enemy0*15", "enemy44*1 enemy21*6 enemy19*4 enemy1*15",
                "enemy44*1 enemy29*6 enemy30*4 enemy0*16", "enemy44*1 enemy43*6 enemy41*4 enemy1*16",
                "enemy44*1 enemy45*1 enemy20*7 enemy0*16"]),
    dict(stage=54, layout="twin", flip=True, points=10,
         name=("Sister Glaciers", "Les Glaciers Sœurs"),
         describe=("Two glaciers, two exits, and the crowds split evenly between them.",
                   "Deux glaciers, deux sorties, et les foules se partagent également entre eux."),
         waves=["enemy0*7@0", "enemy1*7@1", "enemy26*3 enemy0*7", "enemy22*3 enemy1*7",
                "enemy29*3 enemy30*2 enemy0*7", "enemy26*3 enemy27*3 enemy1*7", "enemy22*3 enemy20*3 enemy0*7",
                "enemy2*2 enemy31*3 enemy29*3 enemy1*7", "enemy2*2 enemy26*3 enemy27*3 enemy0*8",
                "enemy10*1 enemy23*3 enemy19*3 enemy1*8", "enemy44*1 enemy45*1 enemy30*4 enemy31*3 enemy0*8"]),
    dict(stage=55, layout="three", flip=True, points=9,
         name=("Wolfhowl Crossing", "Le Carrefour des Loups"),
         describe=("Three trails meet where the wolves howl. Find the point that sees them all.",
                   "Trois pistes se rejoignent là où hurlent les loups. Trouvez le point qui les voit toutes."),
         waves=["enemy0*14@0", "enemy1*14@1", "enemy0*14@2", "enemy16*6 enemy14*4 enemy1*14",
                "enemy20*6 enemy21*4 enemy0*15", "enemy40*7 enemy42*5 enemy1*15", "enemy17*7 enemy18*5 enemy0*15",
                "enemy22*7 enemy1*15", "enemy45*1 enemy46*7 enemy43*5 enemy0*16",
                "enemy2*3 enemy17*7 enemy18*5 enemy1*16", "enemy44*1 enemy21*8 enemy19*6 enemy0*16",
                "enemy44*1 enemy2*3 enemy46*8 enemy47*6 enemy1*16"]),
    dict(stage=56, layout="snake", flip=True, points=8,
         name=("Icicle Trail", "Le Sentier des Glaçons"),
         describe=("The trail bends three times under hanging icicles. Keep your towers warm.",
                   "La piste tourne trois fois sous les glaçons suspendus. Gardez vos tours au chaud."),
         waves=["enemy47*6 enemy46*4 enemy0*15", "enemy4*5 enemy16*6 enemy18*4 enemy1*11", "enemy22*6 enemy20*4 enemy0*15",
                "enemy40*6 enemy42*4 enemy1*15", "enemy18*6 enemy14*4 enemy0*16", "enemy21*7 enemy1*16",
                "enemy46*7 enemy41*5 enemy0*16", "enemy14*7 enemy18*5 enemy1*16",
                "enemy10*1 enemy20*7 enemy19*5 enemy0*17", "enemy2*3 enemy46*7 enemy41*5 enemy1*17",
                "enemy2*3 enemy14*8 enemy15*6 enemy0*17", "enemy44*1 enemy2*3 enemy20*8 enemy1*17"]),
    dict(stage=57, layout="fork", flip=True, points=10,
         name=("Frozen Mill Fork", "La Fourche du Moulin Gelé"),
         describe=("Two roads meet at the frozen mill. Split your towers, then hold the shared stretch.",
                   "Deux routes se rejoignent au moulin gelé. Partagez vos tours, puis tenez le tronçon commun."),
         waves=["enemy0*13@0", "enemy1*13@1", "enemy31*2 enemy29*4 enemy0*13", "enemy15*5 enemy18*3 enemy1*13",
                "enemy26*5 enemy0*14", "enemy30*3 enemy1*14", "enemy17*6 enemy14*4 enemy0*14",
                "enemy27*6 enemy25*4 enemy1*14", "enemy45*1 enemy31*3 enemy0*14", "enemy2*3 enemy17*6 enemy1*14",
                "enemy10*1 enemy27*7 enemy0*14", "enemy44*1 enemy10*1 enemy31*3 enemy30*3 enemy1*14"]),
    dict(stage=58, layout="forksky", flip=False, points=10,
         name=("Aurora Heights", "Les Hauteurs de l'Aurore"),
         describe=("Under the northern lights the flocks keep to the sky road above the two roads.",
                   "Sous les aurores, les nuées suivent la route du ciel au-dessus des deux routes."),
         waves=["enemy0*15@0", "enemy1*15@1", "enemy15*6 enemy14*4 enemy5*5 enemy0*15", "enemy43*6 enemy1*15",
                "enemy21*6 enemy50*5 enemy0*16", "enemy17*7 enemy18*5 enemy1*16",
                "enemy43*7 enemy42*5 enemy3*5 enemy0*16", "enemy19*7 enemy22*5 enemy1*16",
                "enemy2*3 enemy15*7 enemy17*5 enemy3*5 enemy0*17", "enemy2*3 enemy46*7 enemy47*5 enemy1*17",
                "enemy44*1 enemy21*8 enemy19*6 enemy3*5 enemy0*17",
                "enemy45*1 enemy44*1 enemy16*8 enemy14*6 enemy1*17"]),
    dict(stage=59, layout="wide", flip=True, points=10,
         name=("Whiteout Highway", "La Grand-Route du Blanc"),
         describe=("Five lanes across the white, and nothing to see until they are upon you.",
                   "Cinq voies à travers le blanc, et rien à voir avant qu'ils soient sur vous."),
         waves=["enemy22*4 enemy19*3 enemy0*10", "enemy15*4 enemy16*3 enemy1*10", "enemy27*4 enemy25*3 enemy0*10",
                "enemy23*4 enemy19*3 enemy1*10", "enemy17*4 enemy0*11", "enemy26*5 enemy27*4 enemy1*11",
                "enemy21*5 enemy20*4 enemy0*11", "enemy18*5 enemy16*4 enemy1*11",
                "enemy10*1 enemy27*5 enemy25*4 enemy0*12", "enemy45*1 enemy19*5 enemy1*12",
                "enemy45*1 enemy14*6 enemy16*4 enemy0*12", "enemy45*1 enemy44*1 enemy25*6 enemy1*12"]),
    dict(stage=60, layout="three", flip=True, points=9,
         name=("Winter's Gate", "La Porte de l'Hiver"),
         describe=("Three roads out of the storm meet at the gate of winter. The last stand of the frost.",
                   "Trois routes sorties de la tempête se rejoignent à la porte de l'hiver. Le dernier rempart du gel."),
         waves=["enemy0*15@0", "enemy1*15@1", "enemy0*15@2", "enemy25*6 enemy26*4 enemy1*15",
                "enemy41*6 enemy48*4 enemy0*16", "enemy30*7 enemy1*16", "enemy26*7 enemy25*5 enemy0*16",
                "enemy48*7 enemy1*16", "enemy44*1 enemy29*7 enemy31*5 enemy0*17",
                "enemy2*3 enemy25*7 enemy26*5 enemy1*17", "enemy2*3 enemy41*8 enemy47*6 enemy0*17",
                "enemy45*1 enemy44*1 enemy30*8 enemy31*6 enemy1*17"]),
]


def seg_dist(p, a, b):
    ax, ay = a
    bx, by = b
    dx, dy = bx - ax, by - ay
    t = ((p[0] - ax) * dx + (p[1] - ay) * dy) / (dx * dx + dy * dy) if dx or dy else 0.0
    t = max(0.0, min(1.0, t))
    return math.hypot(p[0] - ax - t * dx, p[1] - ay - t * dy)


def line_dist(p, points):
    return min(seg_dist(p, a, b) for a, b in zip(points, points[1:]))


def along(points, fraction):
    """The point at `fraction` of the polyline's length."""
    lengths = [math.dist(a, b) for a, b in zip(points, points[1:])]
    left = fraction * sum(lengths)
    for (a, b), n in zip(zip(points, points[1:]), lengths):
        if left <= n:
            t = left / n
            return [round(a[0] + (b[0] - a[0]) * t, 2), round(a[1] + (b[1] - a[1]) * t, 2)]
        left -= n
    return list(points[-1])


def wave_calls(ground):
    """Where the wave calls of the roads that come out from under the hero
    slots show."""
    edge, (low, high) = HERO_SLOTS
    out = []
    for r in ground:
        past = [s for s in road_samples(r, 0.1) if s[0] >= edge]
        if past and low <= past[0][1] <= high:
            out.append((past[0][0] + 1.6, past[0][1]))
    return out


def place_points(stage, roads, heroes, count):
    ground = [r for r in roads if r["type"] == "road"]
    sky = [r for r in roads if r["type"] != "road"]
    calls = wave_calls(ground)
    samples = [s for r in roads for s in road_samples(r)]
    candidates = []
    nx = int(round((FRAME_X[1] - FRAME_X[0]) / GRID))
    ny = int(round((FRAME_Y[1] - FRAME_Y[0]) / GRID))
    for i in range(nx + 1):
        for j in range(ny + 1):
            p = (round(FRAME_X[0] + i * GRID, 2), round(FRAME_Y[0] + j * GRID, 2))
            near = min(line_dist(p, r["points"]) - r["radius"] for r in ground)
            if not ROAD_GAP[0] <= near <= ROAD_GAP[1]:
                continue
            if any(line_dist(p, r["points"]) < SKY_GAP for r in sky):
                continue
            if any(math.dist(p, h) < HERO_GAP for h in heroes):
                continue
            if any(math.dist(p, c) < CALL_GAP for c in calls):
                continue
            if abs(p[0]) < ITEM_BAR[0] and p[1] < ITEM_BAR[1]:
                continue
            candidates.append(p)
    chosen = []
    covered = [0] * len(samples)
    reach = {p: [k for k, s in enumerate(samples) if math.dist(p, s) <= REACH] for p in candidates}
    while len(chosen) < count:
        free = [p for p in candidates if all(math.dist(p, q) >= POINT_GAP for q in chosen)]
        if not free:
            sys.exit("make_stages: stage %d has room for only %d tower points" % (stage, len(chosen)))
        # The most road not yet watched, nearer the exit on a tie.
        best = max(free, key=lambda p: (round(sum(1.0 / (1 + covered[k]) for k in reach[p]), 3), p[0], -p[1]))
        chosen.append(best)
        for k in reach[best]:
            covered[k] += 1
    # Numbered from the entry to the exit, so the names read along the roads.
    chosen.sort(key=lambda p: (p[0], p[1]))
    return [{"name": "TowerPoint (%d)" % (i + 1), "position": [p[0], p[1]]} for i, p in enumerate(chosen)]


def geometry(spec, layouts=LAYOUTS):
    roads = [{"name": n, "type": t, "wayType": "normal", "radius": r, "countLand": lanes,
              "points": flip_y(pts, spec["flip"])} for n, t, r, lanes, pts in layouts[spec["layout"]]]
    main = roads[0]["points"]
    heroes = [along(main, 0.45), along(main, 0.6)]
    exit_y = main[-1][1]
    start = [10.0, exit_y]
    points = place_points(spec["stage"], roads, heroes + [start], spec["points"])
    return {"roads": roads, "towerPoints": points, "heroPoints": heroes, "heroStartPoint": start,
            "cameraBounds": {"center": [0, 0], "extents": [12, 9]}}


def enemies():
    with open(os.path.join(CONTENT, "enemies.json")) as f:
        return {e["enemyID"]: e for e in json.load(f)}


def row_gap(enemy):
    """Seconds between rows of one kind: fast kinds close, heavy ones apart."""
    data = enemy["data"]
    if enemy.get("countLife", 1) >= 2:
        return 2.5
    if data.get("speedMovement", 1.0) >= 2.0:
        return 0.6
    return 1.2


def waves(spec, kinds):
    out = []
    for text in spec["waves"]:
        groups = []
        for word in text.split():
            kind, _, rest = word.partition("*")
            count, _, road = rest.partition("@")
            if kind not in kinds:
                sys.exit("make_stages: stage %d names %s, which has no definition" % (spec["stage"], kind))
            path = int(road) if road else -1
            groups.append({"enemyID": kind, "count": int(count), "timeSpawn": row_gap(kinds[kind]),
                           "timeSpawnGroup": 2.0, "pathIndexNormal": path, "pathIndexHard": -1})
        out.append({"groups": groups})
    return {"maxWave": len(out), "waves": out}


# The victory rewards of a stage (see assets/README.md, Rewards). A win at
# the normal level pays 30 + 10 x stage gems, 2 + stage crystals and 10
# battle-pass points, and after the two lesson stages 1,400 gems and 30
# badges more; the first three-star win pays 4 x (stage + 5) crystals, and
# at the normal level also the crystals of what the tower and hero screens
# first ask on the next stage (a tower kind that opens there, a hero for a
# slot no free hero fills). Hard pays 1.5 times the rest, very hard twice
# (rounded down). A few first wins add a gift of their own: (stage, level
# index) -> gifts.
LEVEL_SCALE = (1.0, 1.5, 2.0)
LESSON_STAGES = 2
HERO_LEVEL_GEMS = 1400
ABILITY_BADGES = 30
FIRST_WIN_EXTRAS = {
    (3, 0): [{"gift": "Item_hellfire", "count": 2}],
    (5, 1): [{"gift": "Hero_dylan", "count": 1}],
}


def rewards(stage, pack=None):
    pack = progression.default_pack(pack)
    opening = sum(price for _, price in progression.opening_prices(stage + 1, pack))
    levels = []
    for i, scale in enumerate(LEVEL_SCALE):
        after_lessons = stage > LESSON_STAGES
        gems = 30 + 10 * stage + (HERO_LEVEL_GEMS if after_lessons else 0)
        wins = [{"gift": "Gem", "count": int(gems * scale)},
                {"gift": "Crystal", "count": int((2 + stage) * scale)},
                {"gift": "BattlePassPoint", "count": int(10 * scale)}]
        if after_lessons:
            wins.append({"gift": "Badges", "count": int(ABILITY_BADGES * scale)})
        once = int(4 * (stage + 5) * scale) + (opening if i == 0 else 0)
        levels.append({
            "giftVictories": wins,
            "giftVictoriesOneTime": [{"gift": "Crystal", "count": once}] + FIRST_WIN_EXTRAS.get((stage, i), []),
        })
    return {"_stage": stage, "giftForLevels": levels}


def map_file(spec):
    n = spec["stage"]
    return {"stage": n, "mapSource": "Map%d" % n, "backgroundPreview": "MapPreview%d" % n,
            "geometry": geometry(spec)}


def map_template(n):
    return {"name": "Map%d" % n, "children": [{"name": "Backdrop", "components": [
        {"type": "SpriteRenderer", "sprite": "backdrop_Map%d" % n, "drawSize": [26.0, 20.0], "sortingLayer": -40}]}]}


def preview_template(n):
    return {"name": "MapPreview%d" % n, "components": [{"type": "RectTransform", "sizeDelta": [460, 170]},
                                                       {"type": "Image", "sprite": "backdrop_Map%d" % n,
                                                        "raycastTarget": False}]}


def dump(doc, indent=2):
    return json.dumps(doc, indent=indent, ensure_ascii=False) + "\n"


def texts(old):
    """Content.tsv with the generated stages' rows in one block after the
    other stages' names."""
    keys = {}
    for spec in STAGES:
        n = spec["stage"]
        keys["name_map%d" % n] = spec["name"]
        keys["describe_map%d" % n] = spec["describe"]
    lines = [l for l in old.splitlines(keepends=True) if l.split("\t", 1)[0] not in keys]
    last = max(i for i, l in enumerate(lines) if l.startswith(("name_map", "describe_map")))
    block = ["%s\t%s\t%s\n" % (k, en, fr) for k, (en, fr) in keys.items()]
    return "".join(lines[: last + 1] + block + lines[last + 1:])


STAGE_LISTS = {"mapDatabases": "stages/map%d.json", "dataSpawnEnemiesNormal": "waves/normal%d.json",
               "rewardsVictories": "rewards/victory%d.json"}


def index(old, lists=STAGE_LISTS, specs=STAGES, tool="make_stages"):
    """ResourcesData.json with every stage of `specs` listed at its place in
    each list of `lists` (list name -> file name pattern)."""
    doc = json.loads(old)
    for member, pattern in lists.items():
        entries = doc[member]
        for spec in specs:
            n = spec["stage"]
            name = pattern % n
            if name in entries:
                continue
            if len(entries) != n - 1:
                sys.exit("%s: %s lists %d entries before stage %d" % (tool, member, len(entries), n))
            entries.append(name)
    return json.dumps(doc, indent=2, ensure_ascii=False) + "\n"


def outputs():
    kinds = enemies()
    out = {}
    for spec in STAGES:
        n = spec["stage"]
        out["content/stages/map%d.json" % n] = dump(map_file(spec))
        out["content/waves/normal%d.json" % n] = dump(waves(spec, kinds))
        out["templates/Map%d.json" % n] = dump(map_template(n), 1)
        out["templates/MapPreview%d.json" % n] = json.dumps(preview_template(n)) + "\n"
    # The rewards follow one rule on every stage up to the last generated
    # one, the hand-made stages' too.
    for n in range(1, max(spec["stage"] for spec in STAGES) + 1):
        out["content/rewards/victory%d.json" % n] = dump(rewards(n))
    with open(os.path.join(ASSETS, "localization", "Content.tsv"), encoding="utf-8") as f:
        out["localization/Content.tsv"] = texts(f.read())
    with open(os.path.join(CONTENT, "ResourcesData.json"), encoding="utf-8") as f:
        out["content/ResourcesData.json"] = index(f.read())
    return out


def main(outputs=outputs, tool="make_stages", count=len(STAGES), what="stages"):
    """Writes (or with --check compares) the files `outputs()` gives, then
    draws the backdrops; `tool`, `count` and `what` name them in the report."""
    check = "--check" in sys.argv[1:]
    stale = []
    for rel, text in outputs().items():
        path = os.path.join(ASSETS, rel)
        old = open(path, encoding="utf-8").read() if os.path.exists(path) else None
        if old == text:
            continue
        stale.append(rel)
        if not check:
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    if check:
        if stale:
            print("%s: stale or missing: %s; run tools/stages/%s.py" % (tool, ", ".join(stale), tool))
            return 1
        print("%s: %d %s up to date" % (tool, count, what))
        return 0
    # The backdrops are drawn from the maps just written.
    art = subprocess.run([sys.executable, os.path.join(HERE, "..", "art", "make_sprites.py")])
    if art.returncode != 0:
        print("%s: the art generator failed" % tool, file=sys.stderr)
        return 1
    print("%s: %d %s written (%d files changed)" % (tool, count, what, len(stale)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
